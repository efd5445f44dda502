#ifndef VARNHOLT_HARNESS_PIXELS_H
#define VARNHOLT_HARNESS_PIXELS_H

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>

namespace screen
{
// Pixels of exactly this colour inside the rectangle.
int countPixels(const sf::Image& image, sf::IntRect area, sf::Color color);
} // namespace screen

#endif
