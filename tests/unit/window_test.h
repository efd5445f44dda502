#ifndef VARNHOLT_TESTS_WINDOW_TEST_H
#define VARNHOLT_TESTS_WINDOW_TEST_H

#include "named_case.h"
#include "pixels.h"
#include "sfml_test_compat.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <gtest/gtest.h>

// A real 800 by 600 window on the private X server, as the game opens it, for driving the game's
// classes with chosen frame times and reading back what they draw.
class WindowTest : public ::testing::Test
{
protected:
    WindowTest();

    // Takes whatever events are pending, so that a test starts from a quiet queue.
    void drainEvents();

    // What has been drawn since the last clear, read before the frame is presented.
    sf::Image drawnFrame();

    sf::RenderWindow window;
};

#endif
