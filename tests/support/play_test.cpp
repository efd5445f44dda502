/*
 * Plays the game in real time: SetUp returns only once the window shows the player's square, so
 * tests start from a drawn frame.
 */
#include "play_test.h"

#include "x_control.h"

#include <X11/keysym.h>

#include <filesystem>
#include <thread>

void PlayTest::SetUp()
{
    std::filesystem::copy_file("arial.ttf", std::filesystem::path(scratch.path()) / "arial.ttf");
    game = std::make_unique<GameProcess>(scratch.path());
    window = game->waitForWindow();
    ASSERT_NE(window, 0u) << game->standardError();
    x::focusWindow(window);
    ASSERT_TRUE(waitFor([&] { return lookAt(window).playerX.has_value(); })) << "no frame drawn";
}

void PlayTest::quitWithEscape()
{
    // Without this, a game that had already ended with status 0 would pass as having quit on
    // Escape.
    ASSERT_TRUE(game->running()) << game->standardError();
    HeldKey escape(XK_Escape);
    int status = -1;
    ASSERT_TRUE(game->waitForExit(status)) << "still running with Escape held";
    EXPECT_EQ(status, 0) << game->standardError();
}

void PlayTest::tap(unsigned long keysym, std::chrono::milliseconds held)
{
    HeldKey key(keysym);
    std::this_thread::sleep_for(held);
}
