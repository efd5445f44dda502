#include "scene.h"

#include "arena.h"
#include "screen.h"
#include "sfml_harness_compat.h"
#include "wait_for.h"
#include "window_settings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace screen
{
namespace
{
constexpr int side = static_cast<int>(squareSide);
constexpr int width = static_cast<int>(windowWidth);
constexpr int height = static_cast<int>(windowHeight);

// The left edge of the only square of this colour that crosses the row, even where it stands
// partly outside the window or a bullet is drawn across it.
std::optional<int> squareOnRow(const sf::Image& image, unsigned int row, sf::Color color)
{
    std::optional<int> first;
    int last = 0;
    for (int x = 0; x < width; ++x)
    {
        if (sfmlCompat::pixel(image, static_cast<unsigned int>(x), row) == color)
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

// Red pixels of a picture of the whole window, looked up directly: a scene is read many times
// a second.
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
        const std::uint8_t* pixel =
            pixels + (static_cast<std::size_t>(y) * windowWidth + static_cast<std::size_t>(x)) * 4;
        return pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
    }

private:
    const std::uint8_t* pixels;
};

// Reads a picture of the window.
Scene readScene(const sf::Image& image)
{
    Scene scene;
    scene.image = image;
    if (image.getSize() != sf::Vector2u(windowWidth, windowHeight))
        return scene;

    // Each square is looked for across the middle of its row: the bottom one and the top one.
    scene.playerX =
        squareOnRow(image, static_cast<unsigned int>(height - side / 2), sf::Color::Green);
    scene.enemyX = squareOnRow(image, static_cast<unsigned int>(side / 2), sf::Color::Blue);
    const RedMask isRed(image);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (isRed(x, y) && !isRed(x - 1, y) && !isRed(x, y - 1))
                scene.bullets.emplace_back(x, y);
    return scene;
}
} // namespace

std::vector<int> bulletsInColumn(const Scene& scene, int x)
{
    std::vector<int> tops;
    for (const sf::Vector2i& bullet : scene.bullets)
        if (bullet.x == x)
            tops.push_back(bullet.y);
    std::sort(tops.begin(), tops.end());
    return tops;
}

Scene lookAt(unsigned long window)
{
    return readScene(screen::grabWindow(window));
}

bool waitToSee(unsigned long window, Scene& seen, const std::function<bool(const Scene&)>& wanted,
               std::chrono::milliseconds timeout)
{
    return os::waitFor(
        [&]
        {
            seen = lookAt(window);
            return wanted(seen);
        },
        timeout);
}

std::ostream& operator<<(std::ostream& out, const Scene& scene)
{
    const sf::Vector2u size = scene.image.getSize();
    out << "a picture of " << size.x << " by " << size.y;
    if (size != sf::Vector2u(windowWidth, windowHeight))
        return out << ", not the game's whole window";
    const auto square = [](const std::optional<int>& x)
    { return x ? "at x " + std::to_string(*x) : std::string("not in view"); };
    out << ": the green square " << square(scene.playerX) << ", the blue square "
        << square(scene.enemyX) << ", " << scene.bullets.size() << " bullets";
    const char* separator = " with top-left corners at";
    for (const sf::Vector2i& bullet : scene.bullets)
    {
        out << separator << " (" << bullet.x << ", " << bullet.y << ")";
        separator = ",";
    }
    return out;
}
} // namespace screen
