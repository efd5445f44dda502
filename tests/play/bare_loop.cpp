// The least that a game on SFML does each frame, in a window as the game's: its events taken,
// cleared to black and presented, until it is closed or Escape is held, as the game quits. The
// soak test runs it beside the game, to tell what the OpenGL driver keeps from what the game does.
#include "sfml_compat.h"
#include "window_settings.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Keyboard.hpp>

int main()
{
    sf::RenderWindow window =
        sfmlCompat::openWindow(windowMode(), "Varnholt", windowStyle, windowContext());
    window.setMouseCursorVisible(false);
    sf::Event event = sfmlCompat::focusGained(); // SFML 3 has no empty event
    while (window.isOpen())
    {
        while (sfmlCompat::pollEvent(window, event))
            if (sfmlCompat::isCloseRequest(event) ||
                sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Escape))
                window.close();
        window.clear(sf::Color::Black);
        window.display();
    }
    return 0;
}
