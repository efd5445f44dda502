#ifndef VARNHOLT_GAME_H
#define VARNHOLT_GAME_H

#include "enemy.h"
#include "player.h"

#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>

namespace sf
{
class RenderWindow;
}

// The window, the two combatants and the clocks, and the frame loop that ties them together.
class Game
{
public:
    // Both clocks start here: the first frame time, and the wait for the enemy's first shot,
    // count from now.
    explicit Game(sf::RenderWindow& renderWindow);

    // The player keeps a reference to the event record, which a copy would not move with.
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Runs frames until the window is closed, by its close button or by Escape.
    void run();

    // One frame: events, frame time, clear, both updates, both drawings, hits, present.
    void runFrame();

    // Removes the bullets that have landed on the opposing square and counts them for the side
    // that fired them.
    void resolveHits();

    sf::Event lastEvent; // the latest event taken from the window, kept while none is pending
    Player player;
    Enemy enemy;

private:
    void pollEvents();

    sf::RenderWindow& window;
    sf::Clock frameClock;
    sf::Clock fireClock; // paces the enemy's shots; only the enemy reads and restarts it
};

#endif
