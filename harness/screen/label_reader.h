#ifndef VARNHOLT_TESTS_LABEL_READER_H
#define VARNHOLT_TESTS_LABEL_READER_H

#include "enemy.h"
#include "player.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <map>
#include <optional>

// The area of the window that a label's digits fall in, from its position: a few pixels around
// the first two digits, cut at the window's right edge.
sf::IntRect labelArea(sf::Vector2f position);
inline const sf::IntRect playerLabelArea = labelArea(playerLabelPosition);
inline const sf::IntRect enemyLabelArea = labelArea(enemyLabelPosition);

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
