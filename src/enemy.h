#ifndef VARNHOLT_ENEMY_H
#define VARNHOLT_ENEMY_H

#include "bullet.h"
#include "score_label.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

namespace sf
{
class Clock;
class RenderWindow;
} // namespace sf

// Where the enemy's score label stands: 30 pixels from the window's right edge.
inline const sf::Vector2f enemyLabelPosition(770.f, 250.f);

// The blue square at the top, sweeping from edge to edge and firing downwards every half second.
class Enemy
{
public:
    explicit Enemy(sf::RenderWindow& renderWindow);

    // It keeps a reference to the game's window.
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    // Patrols, fires when the fire clock shows half a second (restarting it), and refreshes the
    // label. The clock belongs to the game.
    void update(sf::Clock& fireClock, sf::Time frameTime);

    // Moves and draws the bullets, then the square over them, then the label.
    void advanceAndDraw(sf::Time frameTime);

    // The data, in the order it is built: what the game reads and changes is public.
    ScoreLabel label;
    sf::RectangleShape square;
    Volley volley;

private:
    sf::RenderWindow& window;
    int speed; // pixels per second, +500 rightwards or -500

public:
    int hitCount = 0; // the enemy's bullets that have landed on the player
};

#endif
