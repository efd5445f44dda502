/*
 * Counts the pixels equal to a colour, alpha included, in a rectangle that must lie within the
 * image.
 */
#include "pixels.h"

int countPixels(const sf::Image& image, sf::IntRect area, sf::Color color)
{
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x)
            if (image.getPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y)) == color)
                ++count;
    return count;
}
