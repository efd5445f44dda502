#include "game.h"
#include "window_settings.h"

#include <SFML/Graphics/RenderWindow.hpp>

#if defined(__unix__) && !defined(__APPLE__)
#include "display_check.h"

#include <iostream>
#endif

int main()
{
#if defined(__unix__) && !defined(__APPLE__)
    if (const auto problem = displayProblem())
    {
        std::cerr << "varnholt: " << *problem << '\n';
        return 1;
    }
#endif

    sf::RenderWindow window(windowMode(), "Varnholt", windowStyle, windowContext());
    window.setMouseCursorVisible(false);

    Game game(window);
    game.run();
    return 0;
}
