// Things a desktop game meets besides its player: being stopped, a cat on the keyboard, a window
// resized under it.
#include "play_test.h"

#include "test_util.h"
#include "x_control.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using std::chrono::seconds; // not the s literal, which trips cppcheck

class FaultTest : public PlayTest
{
};

TEST_F(FaultTest, StoppedForSecondsItCarriesOnAndTheEnemyComesBackIntoView)
{
    ASSERT_TRUE(lookAt(window).enemyX);
    kill(game->pid(), SIGSTOP);
    std::this_thread::sleep_for(seconds(3));
    kill(game->pid(), SIGCONT);

    // One frame of three seconds carries the enemy 1500 pixels, out of view; it turns back.
    EXPECT_TRUE(waitFor([&] { return !lookAt(window).enemyX; }, seconds(3)))
        << "never left the view";
    EXPECT_TRUE(waitFor([&] { return lookAt(window).enemyX.has_value(); }, seconds(10)))
        << "never came back";
    quitWithEscape();
}

TEST_F(FaultTest, AMinuteOfRandomKeysAndMouseNeitherBreaksItNorGrowsItsMemory)
{
    const std::vector<unsigned long> keys{XK_Left, XK_Right, XK_space,    XK_Up,      XK_Down,
                                          XK_a,    XK_z,     XK_Return,   XK_Shift_L, XK_Control_L,
                                          XK_Tab,  XK_1,     XK_BackSpace};
    std::mt19937 random(20261215);
    std::vector<bool> down(keys.size(), false);
    const auto flip = [&](std::size_t key)
    {
        down[key] = !down[key];
        down[key] ? x::pressKey(keys[key]) : x::releaseKey(keys[key]);
    };

    const auto start = std::chrono::steady_clock::now();
    long settled = -1;
    while (std::chrono::steady_clock::now() - start < seconds(60))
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
                x::moveMouse(240 + static_cast<int>(random() % 800),
                             340 + static_cast<int>(random() % 600));
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 40));

        if (settled < 0 && std::chrono::steady_clock::now() - start > seconds(10))
            settled = game->residentKiB();
        ASSERT_TRUE(game->running()) << game->standardError();
    }
    for (std::size_t key = 0; key < keys.size(); ++key)
        if (down[key])
            flip(key);

    const long after = game->residentKiB();
    RecordProperty("resident_kib_at_10s", static_cast<int>(settled));
    RecordProperty("resident_kib_at_60s", static_cast<int>(after));
#ifndef __SANITIZE_ADDRESS__ // its quarantine of freed memory fills up slowly, by design
    EXPECT_LE(after - settled, 256)
        << "resident memory grew from " << settled << " KiB to " << after << " KiB";
#endif
    x::focusWindow(window);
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
        x::resizeWindow(window, size.width, size.height);
        const float scale = static_cast<float>(size.width) / 800.f;
        // The resting player's square, stretched with the scene, less a pixel of rounding.
        const sf::IntRect square(
            static_cast<int>(275 * scale) + 1, static_cast<int>(550 * scale) + 1,
            static_cast<int>(50 * scale) - 2, static_cast<int>(50 * scale) - 2);
        EXPECT_TRUE(waitFor(
            [&]
            {
                const sf::Image shown = x::grabWindow(window);
                return shown.getSize() == sf::Vector2u(size.width, size.height) &&
                       countPixels(shown, square, sf::Color::Green) == square.width * square.height;
            }))
            << size.width << " by " << size.height;
    }

    // Back at its own size, the enemy still sweeps and the labels still read zero.
    const Scene first = lookAt(window);
    EXPECT_TRUE(waitFor([&] { return lookAt(window).enemyX != first.enemyX; }));
    EXPECT_EQ(playerLabel.read(first.image), 0);
    EXPECT_EQ(enemyLabel.read(first.image), 0);
    x::focusWindow(window);
    quitWithEscape();
}
} // namespace
