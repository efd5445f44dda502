/*
 * Supplies the mode, style and context settings the window is opened with.
 */
#include "window_settings.h"

#include "arena.h"
#include "sfml_compat.h"

const std::uint32_t windowStyle = sf::Style::Default;

sf::VideoMode windowMode()
{
    return sfmlCompat::videoMode(windowWidth, windowHeight, 32);
}

sf::ContextSettings windowContext()
{
    sf::ContextSettings settings;
    settings.depthBits = 0;
    settings.stencilBits = 0;
    sfmlCompat::setAntialiasingLevel(settings, 0);
    // SFML takes the version as a request and may settle for another.
    settings.majorVersion = 2;
    settings.minorVersion = 0;
    return settings;
}
