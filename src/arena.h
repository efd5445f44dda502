#ifndef VARNHOLT_ARENA_H
#define VARNHOLT_ARENA_H

#include "window_settings.h"

#include <SFML/System/Vector2.hpp>

// The measures both combatants and the hit rules share.

// Each combatant is a square of this side.
constexpr float squareSide = 50.f;

// A square's left edge at its leftmost and its rightmost: the square stays wholly in the window.
constexpr float leftmostX = 0.f;
constexpr float rightmostX = static_cast<float>(windowWidth) - squareSide;

// Where a square fires from, from its top-left corner: the middle of its top edge.
inline const sf::Vector2f muzzleOffset(squareSide / 2.f, 0.f);

#endif
