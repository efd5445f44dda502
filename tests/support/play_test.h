#ifndef VARNHOLT_TESTS_PLAY_TEST_H
#define VARNHOLT_TESTS_PLAY_TEST_H

#include "game_process.h"
#include "scene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

// The built game running in a scratch directory that has the build's font, with its window on
// the private screen and focused, for tests that play it as a person would.
class PlayTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // Presses Escape, as a player leaving would, and expects the game to end with status 0.
    void quitWithEscape();

    // Holds a key down for a while, then lets it go.
    static void tap(unsigned long keysym, std::chrono::milliseconds held);

    ScratchDirectory scratch;
    std::unique_ptr<GameProcess> game;
    unsigned long window = 0;
    LabelReader playerLabel{sf::Color::Green, {0.f, 250.f}};
    LabelReader enemyLabel{sf::Color::Blue, {770.f, 250.f}};
};

#endif
