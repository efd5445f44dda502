#ifndef VARNHOLT_BULLET_H
#define VARNHOLT_BULLET_H

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/System/Time.hpp>

#include <list>

namespace sf
{
class RenderTarget;
}

// One shot, flying straight up or down at a constant speed.
class Bullet
{
public:
    // Red, 4 by 15, alive, at (0, 0) until its owner places it.
    explicit Bullet(float verticalSpeed);

    float speed;              // pixels per second; negative moves up
    sf::RectangleShape shape; // positioned by its top-left corner
    bool alive = true;        // cleared once the bullet has left the play area
};

// A combatant's bullets in flight, oldest first. A list, because hits remove bullets from
// anywhere in it while a scan goes on.
using Volley = std::list<Bullet>;

// Moves every bullet of the volley by one frame's step, removes those whose top edge has reached
// -15 or 615, and draws the others, oldest first.
void advanceAndDrawVolley(Volley& volley, sf::RenderTarget& target, sf::Time frameTime);

#endif
