#ifndef VARNHOLT_BULLET_H
#define VARNHOLT_BULLET_H

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Time.hpp>

#include <list>

namespace sf
{
class RenderTarget;
}

// A bullet's size in pixels.
constexpr float bulletWidth = 4.f;
constexpr float bulletHeight = 15.f;

// One shot, flying straight up or down at a constant speed.
class Bullet
{
public:
    // Red, bulletWidth by bulletHeight, alive, at (0, 0) until its owner places it.
    explicit Bullet(float verticalSpeed);

    float speed;              // pixels per second; negative moves up
    sf::RectangleShape shape; // positioned by its top-left corner
    bool alive = true;        // cleared once the bullet has left the play area
};

// A combatant's bullets in flight, oldest first. A list, because hits remove bullets from
// anywhere in it while a scan goes on.
using Volley = std::list<Bullet>;

// Moves every bullet of the volley by one frame's step, removes those that have gone a whole
// bullet's height beyond the window, above or below it, and draws the others, oldest first.
void advanceAndDrawVolley(Volley& volley, sf::RenderTarget& target, sf::Time frameTime);

#endif
