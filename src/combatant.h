#ifndef VARNHOLT_COMBATANT_H
#define VARNHOLT_COMBATANT_H

#include "bullet.h"

#include <SFML/System/Time.hpp>

namespace sf
{
class RectangleShape;
class RenderTarget;
} // namespace sf

class ScoreLabel;

// The steps the player and the enemy take alike, as free functions over their parts: the two
// stay plain classes, with nothing virtual between them.

// Fires a bullet of this speed from the square: made, placed at the middle of the square's top
// edge, and appended to the back of the volley.
void fire(Volley& volley, float speed, const sf::RectangleShape& square);

// One side's drawing for the frame: the volley moved, culled and drawn, then the square over its
// bullets, then the label.
void advanceAndDrawSide(Volley& volley, const sf::RectangleShape& square, const ScoreLabel& label,
                        sf::RenderTarget& target, sf::Time frameTime);

#endif
