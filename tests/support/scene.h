#ifndef VARNHOLT_TESTS_SCENE_H
#define VARNHOLT_TESTS_SCENE_H

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <map>
#include <optional>
#include <vector>

// What a player sees in one picture of the game's 800 by 600 window, read from its pixels alone.
struct Scene
{
    std::optional<int> playerX;        // the green square's left edge, on its row
    std::optional<int> enemyX;         // the blue square's left edge, on the top row
    std::vector<sf::Vector2i> bullets; // top-left corners of the red bullets in view
    sf::Image image;
};

// Where the game puts its score labels, and the area around each that its digits fall in.
inline const sf::Vector2f playerLabelPosition(0.f, 250.f);
inline const sf::Vector2f enemyLabelPosition(770.f, 250.f);
inline const sf::IntRect playerLabelArea(0, 245, 40, 45);
inline const sf::IntRect enemyLabelArea(765, 245, 35, 45);

// Takes a picture of the window and reads it.
Scene lookAt(unsigned long window);

// Reads a score label by drawing the numbers 0 to highestCount as the game draws its labels, with
// the font in the current directory, and comparing them with the picture. Returns the number
// shown, or nothing when no number matches (a blank label, say).
class LabelReader
{
public:
    // More hits than any test scores.
    static constexpr int highestCount = 60;

    LabelReader(sf::Color color, sf::Vector2f position);

    std::optional<int> read(const sf::Image& image);

private:
    [[nodiscard]] sf::Image region(const sf::Image& image) const;
    const sf::Image& rendering(int number);

    sf::Color labelColor;
    sf::Vector2f labelPosition;
    std::map<int, sf::Image> renderings;
};

#endif
