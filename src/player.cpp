#include "player.h"

#include "arena.h"
#include "combatant.h"
#include "sfml_compat.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Keyboard.hpp>

namespace
{
constexpr float moveSpeed = 1000.f;   // pixels per second
constexpr float bulletSpeed = -500.f; // upwards
} // namespace

Player::Player(sf::RenderWindow& renderWindow, const sf::Event& eventRecord) :
square(sf::Vector2f(squareSide, squareSide)),
window(renderWindow),
lastEvent(eventRecord),
label(sf::Color::Green, playerLabelPosition)
{
    square.setFillColor(sf::Color::Green);
    square.setPosition({275.f, 550.f});
}

void Player::update(sf::Time frameTime)
{
    // The bounds are checked before the step, so the square may end up one step beyond them.
    const float step = moveSpeed * frameTime.asSeconds();
    if (sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Right) &&
        square.getPosition().x <= rightmostX)
        square.move({step, 0.f});
    if (sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Left) && square.getPosition().x >= leftmostX)
        square.move({-step, 0.f});

    if (sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Space) && fireReady)
    {
        fireReady = false;
        fire(volley, bulletSpeed, square);
    }

    // Held Space repeats key presses, never releases, so one press fires one bullet. Checked
    // after firing: a release seen now lets the player fire from the next frame on.
    if (sfmlCompat::isKeyRelease(lastEvent, sf::Keyboard::Key::Space))
        fireReady = true;

    label.show(hitCount);
}

void Player::advanceAndDraw(sf::Time frameTime)
{
    advanceAndDrawSide(volley, square, label, window, frameTime);
}
