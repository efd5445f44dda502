// Things a desktop game meets besides its player, on the driven clock: a frame that takes seconds
// (the machine stalled, or the process was stopped), a cat on the keyboard, a window resized under
// it.
#include "play_fixture.h"

#include "bullet.h"
#include "pixels.h"
#include "xserver.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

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

// The heap is read below from the C library's main heap, which is the game's thread's. Drawn on
// that thread too, llvmpipe starts no threads of its own that might use it as well.
class SoakTest : public PlayFixture
{
protected:
    SoakTest() :
    PlayFixture({{"LP_NUM_THREADS", "0"}})
    {
    }
};

TEST_F(SoakTest, ThousandsOfRandomKeysAndMouseMovesNeitherBreakItNorGrowItsMemory)
{
    const std::vector<unsigned long> keys{XK_Left, XK_Right, XK_space,    XK_Up,      XK_Down,
                                          XK_a,    XK_z,     XK_Return,   XK_Shift_L, XK_Control_L,
                                          XK_Tab,  XK_1,     XK_BackSpace};
    std::mt19937 random(20261215);
    std::vector<bool> down(keys.size(), false);
    const auto flip = [&](std::size_t key)
    {
        down[key] = !down[key];
        down[key] ? xserver::pressKey(keys[key]) : xserver::releaseKey(keys[key]);
    };

    constexpr int rounds = 4000;
    long settled = -1;
    std::uint64_t heapSettled = 0;
    std::uint64_t frameSettled = 0;
    for (int round = 0; round < rounds; ++round)
    {
        switch (random() % 4)
        {
            case 0: // a chord: two or three keys pressed together
                for (int i = 0; i < 2 + static_cast<int>(random() % 2); ++i)
                    flip(random() % keys.size());
                break;
            case 1:
            case 2:
                flip(random() % keys.size());
                break;
            default:
                xserver::movePointerInto(window, static_cast<int>(random() % 800),
                                         static_cast<int>(random() % 600));
                break;
        }
        runFrames(1 + random() % 4);
        // By halfway the drawing stack has what it keeps: llvmpipe holds on to one more 64 KiB
        // block of scene data after the first frame that needs it, on arm64 in round 1485.
        if (round == rounds / 2)
        {
            settled = game->process().residentKiB();
            heapSettled = game->heapBytes();
            frameSettled = game->frame();
        }
    }
    for (std::size_t key = 0; key < keys.size(); ++key)
        if (down[key])
            flip(key);

    const long after = game->process().residentKiB();
    // The enemy alone fired a shot every 50 frames since; every one of them has left the window
    // or landed by now, but for the last few. Bullets kept after that would grow the heap by
    // their size each, at the least.
    const std::uint64_t enemyShots = (game->frame() - frameSettled) / 50;
    const std::uint64_t heapGrowth =
        game->heapBytes() > heapSettled ? game->heapBytes() - heapSettled : 0;
    RecordProperty("resident_kib_settled", static_cast<int>(settled));
    RecordProperty("resident_kib_after", static_cast<int>(after));
    RecordProperty("heap_growth_bytes", static_cast<int>(heapGrowth));
    RecordProperty("enemy_shots", static_cast<int>(enemyShots));
#ifndef __SANITIZE_ADDRESS__ // its quarantine of freed memory fills up slowly, by design, and
                             // its allocator is its own, which the C library's heap never sees
    EXPECT_LE(after - settled, 256)
        << "resident memory grew from " << settled << " KiB to " << after << " KiB";
    EXPECT_LT(heapGrowth, enemyShots * sizeof(Bullet) / 4)
        << "the heap grew by " << heapGrowth << " bytes over " << enemyShots << " enemy shots";
#endif
    xserver::focusWindow(window);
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
        xserver::resizeWindow(window, size.width, size.height);
        const float scale = static_cast<float>(size.width) / 800.f;
        // The resting player's square, stretched with the scene, less a pixel of rounding.
        const int side = static_cast<int>(50 * scale) - 2;
        const sf::IntRect square(
            {static_cast<int>(275 * scale) + 1, static_cast<int>(550 * scale) + 1}, {side, side});
        runFrames();
        const sf::Image shown = xserver::grabWindow(window);
        ASSERT_EQ(shown.getSize(), sf::Vector2u(size.width, size.height));
        EXPECT_EQ(countPixels(shown, square, sf::Color::Green), side * side)
            << size.width << " by " << size.height;
    }

    // Back at its own size, the enemy still sweeps and the labels still read zero.
    const Scene before = look();
    runFrames();
    const Scene after = look();
    ASSERT_TRUE(before.enemyX);
    EXPECT_EQ(after.enemyX, *before.enemyX + 5);
    EXPECT_EQ(playerLabel.read(after.image), 0);
    EXPECT_EQ(enemyLabel.read(after.image), 0);
    quitWithEscape();
}
} // namespace
