#ifndef VARNHOLT_HARNESS_SCREEN_H
#define VARNHOLT_HARNESS_SCREEN_H

#include <SFML/Graphics/Image.hpp>

#include <string>

// The windows on the X server's screen, and what they show, as a person at the desk sees them.
// Windows are X window ids.
namespace screen
{
// The top-level window with this title, or 0.
unsigned long findWindow(const std::string& title);

struct WindowState
{
    int width;
    int height;
    bool viewable;
};
WindowState windowState(unsigned long window);

// Whether the cursor shows nothing where the pointer is now.
bool cursorHidden();

// What the window shows on the screen, as the X server has it.
sf::Image grabWindow(unsigned long window);
} // namespace screen

#endif
