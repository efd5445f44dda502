#include "scene.h"

#include "x_control.h"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Text.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace
{
constexpr int side = 50;

// The left edge of the only square of this colour that crosses the row, even where it stands
// partly outside the window or a bullet is drawn across it.
std::optional<int> squareOnRow(const sf::Image& image, unsigned int row, sf::Color color)
{
    const auto width = static_cast<int>(image.getSize().x);
    std::optional<int> first;
    int last = 0;
    for (int x = 0; x < width; ++x)
    {
        if (image.getPixel(static_cast<unsigned int>(x), row) == color)
        {
            if (!first)
                first = x;
            last = x;
        }
    }
    if (!first || last - *first >= side)
        return std::nullopt;
    // Its right edge tells where it is, unless that edge is beyond the window's.
    return last == width - 1 ? *first : last - (side - 1);
}

// Red pixels of an 800 by 600 picture, looked up directly: a scene is read many times a second.
class RedMask
{
public:
    explicit RedMask(const sf::Image& image) :
    pixels(image.getPixelsPtr())
    {
    }

    bool operator()(int x, int y) const
    {
        if (x < 0 || y < 0)
            return false;
        const sf::Uint8* pixel =
            pixels + (static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)) * 4;
        return pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
    }

private:
    const sf::Uint8* pixels;
};

// Reads a picture of the window.
Scene readScene(const sf::Image& image)
{
    Scene scene;
    scene.image = image;
    if (image.getSize() != sf::Vector2u(800, 600))
        return scene;

    scene.playerX = squareOnRow(image, 575, sf::Color::Green);
    scene.enemyX = squareOnRow(image, 25, sf::Color::Blue);
    const RedMask isRed(image);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (isRed(x, y) && !isRed(x - 1, y) && !isRed(x, y - 1))
                scene.bullets.emplace_back(x, y);
    return scene;
}
} // namespace

Scene lookAt(unsigned long window)
{
    return readScene(xserver::grabWindow(window));
}

LabelReader::LabelReader(sf::Color color, sf::Vector2f position) :
labelColor(color),
labelPosition(position)
{
}

std::optional<int> LabelReader::read(const sf::Image& image)
{
    const sf::Image shown = region(image);
    for (int number = 0; number <= highestCount; ++number)
    {
        const sf::Image& expected = rendering(number);
        const sf::Vector2u size = expected.getSize();
        bool same = true;
        for (unsigned int y = 0; y < size.y && same; ++y)
            for (unsigned int x = 0; x < size.x && same; ++x)
            {
                // A bullet flying across the label hides what is under it.
                const sf::Color a = expected.getPixel(x, y);
                const sf::Color b = shown.getPixel(x, y);
                same = b == sf::Color::Red || (a.r == b.r && a.g == b.g && a.b == b.b);
            }
        if (same)
            return number;
    }
    return std::nullopt;
}

// The label's neighbourhood: room for a few digits, up to the window's right edge.
sf::Image LabelReader::region(const sf::Image& image) const
{
    const int left = std::max(static_cast<int>(labelPosition.x) - 4, 0);
    const int width = std::min(64, 800 - left);
    sf::Image part;
    part.create(static_cast<unsigned int>(width), 40);
    part.copy(image, 0, 0, sf::IntRect(left, static_cast<int>(labelPosition.y), width, 40));
    return part;
}

const sf::Image& LabelReader::rendering(int number)
{
    auto found = renderings.find(number);
    if (found != renderings.end())
        return found->second;

    static sf::Font font;
    static const bool loaded = font.loadFromFile("arial.ttf");
    if (!loaded)
        throw std::runtime_error("no arial.ttf in the tests' directory");

    sf::Text text(std::to_string(number), font, 24);
    text.setFillColor(labelColor);
    text.setStyle(sf::Text::Bold);
    text.setPosition(labelPosition);

    sf::RenderTexture canvas;
    canvas.create(800, 600);
    canvas.clear(sf::Color::Black);
    canvas.draw(text);
    canvas.display();
    return renderings[number] = region(canvas.getTexture().copyToImage());
}
