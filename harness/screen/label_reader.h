#ifndef VARNHOLT_HARNESS_LABEL_READER_H
#define VARNHOLT_HARNESS_LABEL_READER_H

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Vector2.hpp>

#include <map>
#include <optional>

namespace screen
{
// How the game must draw its score labels: the tests' own statement, never read from the game.
// The top-left corner of each one's text, and the text's size and style.
inline const sf::Vector2f playerLabelPlace(0.f, 250.f);
inline const sf::Vector2f enemyLabelPlace(770.f, 250.f);
inline constexpr unsigned int labelCharacterSize = 24;
inline constexpr sf::Text::Style labelStyle = sf::Text::Bold;

// The area of the window that a label drawn at this place is read in: a few pixels around its
// first two digits, cut at the window's edges.
sf::IntRect labelArea(sf::Vector2f place);
inline const sf::IntRect playerLabelArea = labelArea(playerLabelPlace);
inline const sf::IntRect enemyLabelArea = labelArea(enemyLabelPlace);

// Reads a score label by drawing the numbers 0 to highestCount as the game draws its labels, with
// the font in the current directory, at the label's place, and comparing the label's area with
// the picture. Returns the number shown, or nothing when no number matches (a blank label, or one
// drawn elsewhere).
class LabelReader
{
public:
    // More hits than any test scores.
    static constexpr int highestCount = 60;

    LabelReader(sf::Color color, sf::Vector2f place);

    std::optional<int> read(const sf::Image& image);

private:
    const sf::Image& rendering(int number);

    sf::Color labelColor;
    sf::Vector2f labelPlace;
    sf::IntRect area;
    // Loaded on first use, and gone with the reader: its glyphs' texture is an OpenGL object,
    // which must not outlive main, where no exit handler would have to tear OpenGL down.
    sf::Font font;
    bool fontLoaded = false;
    std::map<int, sf::Image> renderings;
};
} // namespace screen

#endif
