/*
 * Counts matching pixels, alpha included, by visiting a rectangle row by row.
 */
#include "pixels.h"

#include "sfml_harness_compat.h"

namespace screen
{
int countPixels(const sf::Image& image, sf::IntRect area, sf::Color color)
{
    const sf::Vector2i from = sfmlCompat::topLeft(area);
    // This corner is exclusive, so an empty area counts 0. Nothing here clips the area to the
    // image.
    const sf::Vector2i to = from + sfmlCompat::sizeOf(area);
    int count = 0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (sfmlCompat::pixel(image, static_cast<unsigned int>(x),
                                  static_cast<unsigned int>(y)) == color)
                ++count;
    return count;
}
} // namespace screen
