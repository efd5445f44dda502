// The floor under the game's frame rate: the same window, polled, cleared and presented exactly
// as the game does it, with nothing drawn and nothing updated.
#include "window_settings.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

int main()
{
    sf::RenderWindow window(windowMode(), "Varnholt", windowStyle, windowContext());
    window.setMouseCursorVisible(false);

    sf::Event lastEvent{};
    sf::Clock frameClock;
    while (window.isOpen())
    {
        while (window.pollEvent(lastEvent))
        {
            if (lastEvent.type == sf::Event::Closed ||
                sf::Keyboard::isKeyPressed(sf::Keyboard::Escape))
                window.close();
        }
        frameClock.restart();
        window.clear(sf::Color::Black);
        window.display();
    }
    return 0;
}
