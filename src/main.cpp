#include "game.h"
#include "window_settings.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <cstdlib>
#include <iostream>

#if defined(__unix__) && !defined(__APPLE__)
namespace
{
// On X11, SFML aborts the process, leaving a core behind, when there is no display to open the
// window on; better to say so and leave.
bool displayNamed()
{
    const char* display = std::getenv("DISPLAY");
    return display != nullptr && *display != '\0';
}
} // namespace
#endif

int main()
{
#if defined(__unix__) && !defined(__APPLE__)
    if (!displayNamed())
    {
        std::cerr << "varnholt: needs an X11 display to open its window, and DISPLAY is not set\n";
        return 1;
    }
#endif

    sf::RenderWindow window(windowMode(), "Varnholt", windowStyle, windowContext());
    window.setMouseCursorVisible(false);

    Game game(window);
    game.run();
    return 0;
}
