#include "enemy.h"

#include "arena.h"
#include "combatant.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>

namespace
{
constexpr int patrolSpeed = 500;     // pixels per second
constexpr float bulletSpeed = 250.f; // downwards
const sf::Time fireInterval = sf::seconds(0.5f);
} // namespace

Enemy::Enemy(sf::RenderWindow& renderWindow) :
label(sf::Color::Blue, enemyLabelPosition),
square(sf::Vector2f(squareSide, squareSide)),
window(renderWindow),
speed(patrolSpeed)
{
    square.setFillColor(sf::Color::Blue);
    square.setPosition({375.f, 0.f});
}

void Enemy::update(sf::Clock& fireClock, sf::Time frameTime)
{
    // The edges are checked before the step, so the square may cross one by a step before it turns.
    if (square.getPosition().x <= leftmostX)
        speed = patrolSpeed;
    if (square.getPosition().x >= rightmostX)
        speed = -patrolSpeed;
    square.move({frameTime.asSeconds() * static_cast<float>(speed), 0.f});

    // Restarting drops the time past the interval: shots are at least half a second apart.
    if (fireClock.getElapsedTime() >= fireInterval)
    {
        fireClock.restart();
        fire(volley, bulletSpeed, square);
    }

    label.show(hitCount);
}

void Enemy::advanceAndDraw(sf::Time frameTime)
{
    advanceAndDrawSide(volley, square, label, window, frameTime);
}
