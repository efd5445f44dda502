/*
 * Reads a number off a screenshot by drawing candidates and comparing them with it pixel by pixel.
 * The constructor fixes the label's area once. For each call, read crops the picture to that area
 * and asks rendering for one number after another, which draws each on first need and keeps it for
 * later calls. Both crops use the same area, so their coordinates line up.
 */
#include "label_reader.h"

#include "arena.h"
#include "sfml_harness_compat.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace screen
{
// The enemy label at (770, 250) gives left 765 and top 245. The size is at most 64 by 45, less
// where the window ends sooner, so the place must lie inside the window for the size to stay
// positive.
sf::IntRect labelArea(sf::Vector2f place)
{
    const int left = std::max(static_cast<int>(place.x) - 5, 0);
    const int top = std::max(static_cast<int>(place.y) - 5, 0);
    return {{left, top},
            {std::min(64, static_cast<int>(windowWidth) - left),
             std::min(45, static_cast<int>(windowHeight) - top)}};
}

LabelReader::LabelReader(sf::Color color, sf::Vector2f place) :
labelColor(color),
labelPlace(place),
area(labelArea(place))
{
}

std::optional<int> LabelReader::read(const sf::Image& image)
{
    // The area was cut to the window, not to this image, so the picture must cover the whole
    // window.
    const sf::Image shown = sfmlCompat::cropped(image, area);
    // Numbers are tried upwards, so if red pixels let several fit, the lowest is returned.
    for (int number = 0; number <= highestCount; ++number)
    {
        const sf::Image& expected = rendering(number);
        const sf::Vector2u size = expected.getSize();
        bool same = true;
        for (unsigned int y = 0; y < size.y && same; ++y)
            for (unsigned int x = 0; x < size.x && same; ++x)
            {
                // A bullet flying across the label hides what is under it.
                const sf::Color a = sfmlCompat::pixel(expected, x, y);
                const sf::Color b = sfmlCompat::pixel(shown, x, y);
                same = b == sf::Color::Red || (a.r == b.r && a.g == b.g && a.b == b.b);
            }
        if (same)
            return number;
    }
    return std::nullopt;
}

// The returned reference stays valid while more numbers are added, as a std::map does not move its
// elements.
const sf::Image& LabelReader::rendering(int number)
{
    auto found = renderings.find(number);
    if (found != renderings.end())
        return found->second;

    if (!fontLoaded)
    {
        if (!sfmlCompat::loadFont(font, "arial.ttf"))
            throw std::runtime_error("no arial.ttf in the tests' directory");
        fontLoaded = true;
    }

    sf::Text text = sfmlCompat::textWith(font);
    text.setString(std::to_string(number));
    text.setCharacterSize(labelCharacterSize);
    text.setFillColor(labelColor);
    text.setStyle(labelStyle);
    text.setPosition(labelPlace);

    sf::RenderTexture canvas;
    if (!sfmlCompat::resize(canvas, {windowWidth, windowHeight}))
        throw std::runtime_error("cannot make a canvas of the window's size");
    canvas.clear(sf::Color::Black);
    canvas.draw(text);
    // The texture holds the finished drawing only after display, so this must come before the
    // copy.
    canvas.display();
    return renderings[number] = sfmlCompat::cropped(canvas.getTexture().copyToImage(), area);
}
} // namespace screen
