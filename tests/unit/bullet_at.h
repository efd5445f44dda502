#ifndef VARNHOLT_TESTS_BULLET_AT_H
#define VARNHOLT_TESTS_BULLET_AT_H

#include "bullet.h"

// A bullet placed where a test wants it, as its owner would place it after firing.
inline Bullet bulletAt(sf::Vector2f position, float speed)
{
    Bullet bullet(speed);
    bullet.shape.setPosition(position);
    return bullet;
}

#endif
