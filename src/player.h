#ifndef VARNHOLT_PLAYER_H
#define VARNHOLT_PLAYER_H

#include "bullet.h"
#include "score_label.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

namespace sf
{
class RenderWindow;
}

// Where the player's score label stands: on the window's left edge.
inline const sf::Vector2f playerLabelPosition(0.f, 250.f);

// The green square at the bottom, steered with the arrow keys and firing upwards with Space,
// one bullet per press.
class Player
{
public:
    // eventRecord is the game's record of the latest window event; a release of Space seen there
    // lets the player fire again.
    Player(sf::RenderWindow& renderWindow, const sf::Event& eventRecord);

    // It keeps references into the game that owns it.
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Moves by the arrow keys, perhaps fires, and refreshes the label.
    void update(sf::Time frameTime);

    // Moves and draws the bullets, then the square over them, then the label.
    void advanceAndDraw(sf::Time frameTime);

    // The data, in the order it is built: what the game reads and changes is public.
    sf::RectangleShape square;
    Volley volley;

private:
    sf::RenderWindow& window;
    const sf::Event& lastEvent;
    bool fireReady = true; // the first press of Space fires

public:
    ScoreLabel label;
    int hitCount = 0; // the player's bullets that have landed on the enemy
};

#endif
