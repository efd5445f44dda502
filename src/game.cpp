#include "game.h"

#include "arena.h"
#include "sfml_compat.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace
{
// Only the bullet's top-left corner counts, and the box includes all four of its edges.
bool landsOn(const Bullet& bullet, sf::Vector2f square)
{
    const sf::Vector2f corner = bullet.shape.getPosition();
    return corner.x >= square.x && corner.x <= square.x + squareSide && square.y <= corner.y &&
           square.y + squareSide >= corner.y;
}

// Removes the bullets that land on the square, oldest first, and returns how many there were.
int removeHits(Volley& volley, sf::Vector2f square)
{
    int hits = 0;
    for (auto bullet = volley.begin(); bullet != volley.end();)
    {
        if (landsOn(*bullet, square))
        {
            bullet = volley.erase(bullet);
            ++hits;
        }
        else
        {
            ++bullet;
        }
    }
    return hits;
}
} // namespace

Game::Game(sf::RenderWindow& renderWindow) :
// The record starts as a gained-focus event. Anything but a release of Space would do: that one
// would let the player fire twice on the first press.
lastEvent(sfmlCompat::focusGained()),
player(renderWindow, lastEvent),
enemy(renderWindow),
window(renderWindow)
{
}

void Game::run()
{
    while (window.isOpen())
        runFrame();
}

void Game::runFrame()
{
    // The order matters: both sides move and fire before any bullet flies, the enemy is drawn
    // under the player, and hits come last, so a bullet that lands is still seen for a frame and
    // the labels show a new hit from the next frame on. A frame that closed the window still
    // runs to its end; drawing into the closed window does nothing.
    pollEvents();
    const sf::Time frameTime = frameClock.restart();
    window.clear(sf::Color::Black);
    enemy.update(fireClock, frameTime);
    player.update(frameTime);
    enemy.advanceAndDraw(frameTime);
    player.advanceAndDraw(frameTime);
    resolveHits();
    window.display();
}

void Game::resolveHits()
{
    player.hitCount += removeHits(player.volley, enemy.square.getPosition());
    enemy.hitCount += removeHits(enemy.volley, player.square.getPosition());
}

void Game::pollEvents()
{
    // Escape quits when any event is taken while it is held. A closed window yields no more
    // events, so the poll ends with the one that closed it and the record keeps that event.
    while (sfmlCompat::pollEvent(window, lastEvent))
    {
        if (sfmlCompat::isCloseRequest(lastEvent) ||
            sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Escape))
            window.close();
    }
}
