#include "game.h"
#include "window_settings.h"

#include <SFML/Graphics/RenderWindow.hpp>

int main()
{
    sf::RenderWindow window(windowMode(), "Varnholt", windowStyle, windowContext());
    window.setMouseCursorVisible(false);

    Game game(window);
    game.run();
    return 0;
}
