#include "bullet.h"

#include "arena.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace
{
// A bullet is removed once its top edge is a bullet's height beyond the window: above it, the
// whole bullet is out of sight; below it, one bullet height past the bottom edge.
constexpr float topCull = -bulletHeight;
constexpr float bottomCull = static_cast<float>(windowHeight) + bulletHeight;
} // namespace

Bullet::Bullet(float verticalSpeed) :
speed(verticalSpeed),
shape(sf::Vector2f(bulletWidth, bulletHeight))
{
    shape.setFillColor(sf::Color::Red);
}

void advanceAndDrawVolley(Volley& volley, sf::RenderTarget& target, sf::Time frameTime)
{
    const float seconds = frameTime.asSeconds();
    for (auto bullet = volley.begin(); bullet != volley.end();)
    {
        bullet->shape.move({0.f, seconds * bullet->speed});

        const float top = bullet->shape.getPosition().y;
        if (top <= topCull || top >= bottomCull)
            bullet->alive = false;

        if (bullet->alive)
        {
            target.draw(bullet->shape);
            ++bullet;
        }
        else
        {
            bullet = volley.erase(bullet);
        }
    }
}
