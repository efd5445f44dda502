#include "score_label.h"

#include "sfml_compat.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <cstdio>

ScoreLabel::ScoreLabel(sf::Color color, sf::Vector2f position) :
fontLoaded(sfmlCompat::loadFont(labelFont, "arial.ttf")),
labelText(sfmlCompat::textWith(labelFont))
{
    labelText.setCharacterSize(24);
    labelText.setFillColor(color);
    labelText.setStyle(sf::Text::Bold);
    labelText.setPosition(position);
    show(0);
}

void ScoreLabel::show(int count)
{
    if (count == shownCount)
        return;
    shownCount = count;
    std::snprintf(countText, sizeof countText, "%d", count);
    labelText.setString(countText);
}

void ScoreLabel::draw(sf::RenderTarget& target) const
{
    // Without a usable font the label stays blank and the game goes on; SFML has already said
    // why on standard error. A text whose font failed to load would still draw a dot for each
    // character.
    if (fontLoaded)
        target.draw(labelText);
}

const sf::Text& ScoreLabel::text() const
{
    return labelText;
}
