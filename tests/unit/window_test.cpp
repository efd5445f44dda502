/*
 * Opens the test window, empties its event queue until it stays quiet, and copies what has been
 * drawn into an image for pixel checks.
 */
#include "window_test.h"

#include "window_settings.h"
#include "xserver.h"

#include <SFML/Graphics/Texture.hpp>

#include <chrono>
#include <stdexcept>
#include <thread>

WindowTest::WindowTest() :
window(sfmlCompat::openWindow(windowMode(), "Varnholt test", windowStyle, windowContext()))
{
    window.setMouseCursorVisible(false);
    drainEvents();
}

void WindowTest::drainEvents()
{
    // A new window's own events (mapping, focus, exposure) trickle in; wait for a quiet spell.
    sf::Event event = sfmlCompat::focusGained();
    auto quietSince = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - quietSince < std::chrono::milliseconds(100))
    {
        xserver::sync();
        // Each event taken restarts the 100 ms wait, so the loop ends only after an unbroken gap.
        if (sfmlCompat::pollEvent(window, event))
            quietSince = std::chrono::steady_clock::now();
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

sf::Image WindowTest::drawnFrame()
{
    sf::Texture texture;
    // The texture must be as large as the window before update can copy its contents.
    if (!sfmlCompat::resize(texture, window.getSize()))
        throw std::runtime_error("cannot make a texture of the window's size");
    texture.update(window);
    return texture.copyToImage();
}
