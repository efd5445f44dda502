#ifndef VARNHOLT_ARENA_H
#define VARNHOLT_ARENA_H

#include <SFML/System/Vector2.hpp>

// The measures of the play area, which both combatants and the hit rules share.

// The play area's size in pixels, which is also the window's: resized, the window stretches the
// scene and keeps these coordinates.
constexpr unsigned int windowWidth = 800;
constexpr unsigned int windowHeight = 600;

// Each combatant is a square of this side.
constexpr float squareSide = 50.f;

// A square's left edge at its leftmost and its rightmost: the square stays wholly in the window.
constexpr float leftmostX = 0.f;
constexpr float rightmostX = static_cast<float>(windowWidth) - squareSide;

// Where a square fires from, from its top-left corner: the middle of its top edge.
inline const sf::Vector2f muzzleOffset(squareSide / 2.f, 0.f);

#endif
