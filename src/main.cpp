#include "game.h"
#include "sfml_compat.h"
#include "window_settings.h"

#include <SFML/Graphics/RenderWindow.hpp>

#if defined(__unix__) && !defined(__APPLE__)
#include "display_check.h"

#include <iostream>
#endif

int main()
{
#if defined(__unix__) && !defined(__APPLE__)
    // Lives as long as the game, as its connection must until SFML has opened its own.
    const DisplayCheck display;
    if (display.problem())
    {
        std::cerr << "varnholt: " << *display.problem() << '\n';
        return 1;
    }
#endif

    sf::RenderWindow window =
        sfmlCompat::openWindow(windowMode(), "Varnholt", windowStyle, windowContext());
    window.setMouseCursorVisible(false);

    Game game(window);
    game.run();
    return 0;
}
