#ifndef VARNHOLT_WINDOW_SETTINGS_H
#define VARNHOLT_WINDOW_SETTINGS_H

#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/VideoMode.hpp>

#include <cstdint>

// The window the game plays in, as main opens it; the tests and benchmarks open theirs alike. Its
// size is the play area's (arena.h).

// The play area's size at 32 bits per pixel.
sf::VideoMode windowMode();

// SFML's default frame: title bar, close button and resizable border.
extern const std::uint32_t windowStyle;

// An OpenGL 2.0 context without depth, stencil or antialiasing: the scene is flat rectangles and
// text.
sf::ContextSettings windowContext();

#endif
