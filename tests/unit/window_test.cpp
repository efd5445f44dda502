#include "window_test.h"

#include "window_settings.h"
#include "xserver.h"

#include <SFML/Graphics/Texture.hpp>

#include <chrono>
#include <thread>

WindowTest::WindowTest() :
window(windowMode(), "Varnholt test", windowStyle, windowContext())
{
    window.setMouseCursorVisible(false);
    drainEvents();
}

void WindowTest::drainEvents()
{
    // A new window's own events (mapping, focus, exposure) trickle in; wait for a quiet spell.
    sf::Event event{};
    auto quietSince = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - quietSince < std::chrono::milliseconds(100))
    {
        xserver::sync();
        if (window.pollEvent(event))
            quietSince = std::chrono::steady_clock::now();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

sf::Image WindowTest::drawnFrame()
{
    sf::Texture texture;
    texture.create(window.getSize().x, window.getSize().y);
    texture.update(window);
    return texture.copyToImage();
}

sf::Event keyEvent(sf::Event::EventType type, sf::Keyboard::Key code)
{
    sf::Event event{};
    event.type = type;
    event.key.code = code;
    return event;
}

sf::Event plainEvent(sf::Event::EventType type)
{
    sf::Event event{};
    event.type = type;
    return event;
}
