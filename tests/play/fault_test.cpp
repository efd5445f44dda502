// Things a desktop game meets besides its player, on the driven clock: a frame that takes seconds
// (the machine stalled, or the process was stopped), and a window resized under it.
#include "play_fixture.h"

#include "input.h"
#include "pixels.h"
#include "screen.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

namespace
{
using FaultTest = PlayFixture;

TEST_F(FaultTest, AFrameOfThreeSecondsCarriesTheEnemyOutOfViewAndItWalksBack)
{
    // From 375, one frame of three seconds carries it 1500 pixels to the right, to 1875.
    runFrames(1, sf::seconds(3.f));
    EXPECT_FALSE(look().enemyX) << "still in view";

    // Past the edge it heads left at once and stays headed left: 5 pixels a frame, back in view
    // at 795 after 216 frames.
    runFrames(215);
    EXPECT_FALSE(look().enemyX) << "back too soon";
    for (const int x : {795, 790, 785})
    {
        runFrames();
        EXPECT_EQ(look().enemyX, x);
    }
    quitWithEscape();
}

TEST_F(FaultTest, ResizedTheSceneIsStretchedAndPlayGoesOn)
{
    struct Size
    {
        unsigned int width;
        unsigned int height;
    };
    for (const Size size : {Size{400, 300}, Size{1200, 900}, Size{800, 600}})
    {
        input::resizeWindow(window, size.width, size.height);
        const float scale = static_cast<float>(size.width) / 800.f;
        // The resting player's square, stretched with the scene, less a pixel of rounding.
        const int side = static_cast<int>(50 * scale) - 2;
        const sf::IntRect square(
            {static_cast<int>(275 * scale) + 1, static_cast<int>(550 * scale) + 1}, {side, side});
        runFrames();
        const sf::Image shown = screen::grabWindow(window);
        ASSERT_EQ(shown.getSize(), sf::Vector2u(size.width, size.height));
        EXPECT_EQ(screen::countPixels(shown, square, sf::Color::Green), side * side)
            << size.width << " by " << size.height;
    }

    // Back at its own size, the enemy still sweeps and the labels still read zero.
    const screen::Scene before = look();
    runFrames();
    const screen::Scene after = look();
    ASSERT_TRUE(before.enemyX);
    EXPECT_EQ(after.enemyX, *before.enemyX + 5);
    EXPECT_EQ(playerLabel.read(after.image), 0);
    EXPECT_EQ(enemyLabel.read(after.image), 0);
    quitWithEscape();
}
} // namespace
