#ifndef VARNHOLT_SCORE_LABEL_H
#define VARNHOLT_SCORE_LABEL_H

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include <optional>

namespace sf
{
class RenderTarget;
}

// A combatant's hit count on screen: bold, 24 pixels, in the combatant's colour, with its own
// copy of "arial.ttf" from the working directory. A missing or unreadable font is reported by
// SFML on standard error and leaves the label drawing nothing; the game goes on.
class ScoreLabel
{
public:
    ScoreLabel(sf::Color color, sf::Vector2f position);

    // The text points into the font, so a copy would dangle.
    ScoreLabel(const ScoreLabel&) = delete;
    ScoreLabel& operator=(const ScoreLabel&) = delete;

    // Makes the decimal form of the count the label's string. Called every frame, it rebuilds
    // the text only when the count has changed.
    void show(int count);

    void draw(sf::RenderTarget& target) const;

    const sf::Text& text() const;

private:
    sf::Font labelFont; // first: the text refers to it
    bool fontLoaded;    // false: the label draws nothing
    sf::Text labelText;
    char countText[12] = {}; // "-2147483648" and its terminator
    std::optional<int> shownCount;
};

#endif
