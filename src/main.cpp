#include "game.h"

#include <SFML/Graphics/RenderWindow.hpp>

int main()
{
    // No depth, stencil or antialiasing: the scene is flat rectangles and text.
    sf::RenderWindow window(sf::VideoMode(800, 600, 32), "Varnholt", sf::Style::Default,
                            sf::ContextSettings(0, 0, 0, 2, 0));
    window.setMouseCursorVisible(false);

    Game game(window);
    game.run();
    return 0;
}
