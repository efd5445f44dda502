/*
 * Starts the game in a scratch directory, steps it by frames and reads its window back. SetUp
 * copies the font once and leaves the launch to startGame, which can be called again to replace
 * the game with one in another environment.
 */
#include "play_fixture.h"

#include "x_control.h"

#include <X11/keysym.h>

#include <filesystem>

void PlayFixture::SetUp()
{
    std::filesystem::copy_file("arial.ttf", std::filesystem::path(scratch.path()) / "arial.ttf");
    startGame();
}

void PlayFixture::startGame(const std::vector<std::pair<std::string, std::string>>& environment)
{
    game.reset(); // gone first, so that its window is not taken for the new one's
    game = std::make_unique<DrivenGame>(scratch.path(), environment);
    // Refreshed on every start, since look reads whichever window is stored here.
    window = game->window();
    xserver::focusWindow(window);
}

void PlayFixture::runFrames(std::uint64_t frames, sf::Time each)
{
    ASSERT_TRUE(game->advanceFrames(frames, each))
        << "the game ended at frame " << game->frame() << ": " << game->process().standardError();
}

Scene PlayFixture::look() const
{
    return lookAt(window);
}

void PlayFixture::quitWithEscape()
{
    // Goes down before the frame runs, so that this frame can see it.
    HeldKey escape(XK_Escape);
    EXPECT_FALSE(game->advanceFrames()) << "still running with Escape held";
    int status = -1;
    ASSERT_TRUE(game->process().waitForExit(status)) << "still running with Escape held";
    EXPECT_EQ(status, 0) << game->process().standardError();
}
