// The floor under the game: the same window, polled, cleared and presented exactly as the game
// does it, with nothing drawn and nothing updated. The frame-rate benchmark measures the game's
// frames against it, and the soak test what the game's memory grows beyond what the OpenGL driver
// keeps for it.
#include "sfml_compat.h"
#include "window_settings.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

int main()
{
    sf::RenderWindow window =
        sfmlCompat::openWindow(windowMode(), "Varnholt", windowStyle, windowContext());
    window.setMouseCursorVisible(false);

    sf::Event lastEvent = sfmlCompat::focusGained();
    sf::Clock frameClock;
    while (window.isOpen())
    {
        while (sfmlCompat::pollEvent(window, lastEvent))
        {
            if (sfmlCompat::isCloseRequest(lastEvent) ||
                sf::Keyboard::isKeyPressed(sf::Keyboard::Key::Escape))
                window.close();
        }
        frameClock.restart();
        window.clear(sf::Color::Black);
        window.display();
    }
    return 0;
}
