#include "bullet.h"

#include <SFML/Graphics/RenderTarget.hpp>

namespace
{
const sf::Vector2f bulletSize(4.f, 15.f);

// One bullet height above the window, and as far below it (the window is 600 high).
constexpr float topCull = -15.f;
constexpr float bottomCull = 615.f;
} // namespace

Bullet::Bullet(float verticalSpeed) :
speed(verticalSpeed),
shape(bulletSize)
{
    shape.setFillColor(sf::Color::Red);
}

void advanceAndDrawVolley(Volley& volley, sf::RenderTarget& target, sf::Time frameTime)
{
    const float seconds = frameTime.asSeconds();
    for (auto bullet = volley.begin(); bullet != volley.end();)
    {
        bullet->shape.move(0.f, seconds * bullet->speed);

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
