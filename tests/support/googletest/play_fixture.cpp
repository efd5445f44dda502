/*
 * Runs the game in a scratch directory, steps it by frames and reads its window back as a Scene.
 * SetUp comes first, because the other methods use the game and window it stores.
 */
#include "play_fixture.h"

#include "held_key.h"
#include "xserver.h"

#include <X11/keysym.h>

#include <filesystem>

PlayFixture::PlayFixture(Environment gameEnvironment) :
environment(std::move(gameEnvironment))
{
}

void PlayFixture::SetUp()
{
    // Throws when the font is missing from the current directory, so the game is not started
    // without it.
    std::filesystem::copy_file("arial.ttf", std::filesystem::path(scratch.path()) / "arial.ttf");
    game = std::make_unique<DrivenGame>(scratch.path(), environment);
    window = game->window();
    xserver::focusWindow(window);
}

void PlayFixture::runFrames(std::uint64_t frames, sf::Time each)
{
    ASSERT_TRUE(game->advanceFrames(frames, each))
        << "the game ended at frame " << game->frame() << ": " << game->process().report();
}

Scene PlayFixture::look() const
{
    return lookAt(window);
}

void PlayFixture::quitWithEscape()
{
    // Held until the function returns, even through a failed assertion.
    HeldKey escape(XK_Escape);
    EXPECT_FALSE(game->advanceFrames()) << "still running with Escape held";
    int status = -1;
    ASSERT_TRUE(game->process().waitForExit(status)) << "still running with Escape held";
    EXPECT_EQ(status, 0) << game->process().standardError();
}
