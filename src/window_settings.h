#ifndef VARNHOLT_WINDOW_SETTINGS_H
#define VARNHOLT_WINDOW_SETTINGS_H

#include "sfml_compat.h"

#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <cstdint>

// The window the game plays in, as main opens it; the tests and benchmarks open theirs alike.

// The window's size in pixels, which is also the size of the play area: resized, the window
// stretches the scene and keeps these coordinates.
constexpr unsigned int windowWidth = 800;
constexpr unsigned int windowHeight = 600;

// At 32 bits per pixel.
inline sf::VideoMode windowMode()
{
    return sfmlCompat::videoMode(windowWidth, windowHeight, 32);
}

// SFML's default frame: title bar, close button and resizable border.
constexpr std::uint32_t windowStyle = sf::Style::Default;

// An OpenGL 2.0 context without depth, stencil or antialiasing: the scene is flat rectangles and
// text.
inline sf::ContextSettings windowContext()
{
    sf::ContextSettings settings;
    settings.depthBits = 0;
    settings.stencilBits = 0;
    sfmlCompat::setAntialiasingLevel(settings, 0);
    settings.majorVersion = 2;
    settings.minorVersion = 0;
    return settings;
}

#endif
