#ifndef VARNHOLT_HARNESS_SCENE_H
#define VARNHOLT_HARNESS_SCENE_H

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

namespace screen
{
// What a player sees in one picture of the game's window, read from its pixels alone.
struct Scene
{
    std::optional<int> playerX;        // the green square's left edge, on its row
    std::optional<int> enemyX;         // the blue square's left edge, on the top row
    std::vector<sf::Vector2i> bullets; // top-left corners of the red bullets in view
    sf::Image image;
};

// The top edges of the bullets whose left edges are at x `x`, from the top down.
std::vector<int> bulletsInColumn(const Scene& scene, int x);

// Takes a picture of the window and reads it.
Scene lookAt(unsigned long window);

// Looks at the window until the picture shows what is wanted, or the time is up: true when it
// came. `seen` keeps the last picture, which a failure can describe.
bool waitToSee(unsigned long window, Scene& seen, const std::function<bool(const Scene&)>& wanted,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// What the picture showed, in a line, for a failure message.
std::ostream& operator<<(std::ostream& out, const Scene& scene);
} // namespace screen

#endif
