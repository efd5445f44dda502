#ifndef VARNHOLT_ENEMY_H
#define VARNHOLT_ENEMY_H

#include "bullet.h"
#include "score_label.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Time.hpp>

namespace sf
{
class Clock;
class RenderWindow;
} // namespace sf

// The blue square at the top, sweeping from edge to edge and firing downwards every half second.
class Enemy
{
public:
    explicit Enemy(sf::RenderWindow& renderWindow);

    // Patrols, fires when the fire clock shows half a second (restarting it), and refreshes the
    // label. The clock belongs to the game.
    void update(sf::Clock& fireClock, sf::Time frameTime);

    // Moves and draws the bullets, then the square over them, then the label.
    void advanceAndDraw(sf::Time frameTime);

    ScoreLabel label;
    sf::RectangleShape square;
    Volley volley;
    int hitCount = 0; // the enemy's bullets that have landed on the player

private:
    sf::RenderWindow& window;
    int speed; // pixels per second, +500 rightwards or -500
};

#endif
