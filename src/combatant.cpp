/*
 * Adds shots to a volley and draws one side's frame, keeping no state between calls.
 */
#include "combatant.h"

#include "arena.h"
#include "score_label.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

void fire(Volley& volley, float speed, const sf::RectangleShape& square)
{
    Bullet bullet(speed);
    // From a square at (275, 550) the bullet's top-left corner starts at (300, 550).
    bullet.shape.setPosition(square.getPosition() + muzzleOffset);
    volley.push_back(bullet);
}

void advanceAndDrawSide(Volley& volley, const sf::RectangleShape& square, const ScoreLabel& label,
                        sf::RenderTarget& target, sf::Time frameTime)
{
    advanceAndDrawVolley(volley, target, frameTime);
    target.draw(square);
    label.draw(target);
}
