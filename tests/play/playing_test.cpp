// Playing the built game as a person would, on the driven clock: keys go in through XTest between
// frames, and only what the window shows is read back, frame by frame, to the pixel.
//
// With the default 10 ms frames the player moves 10 pixels a frame and its bullets climb 5; the
// enemy moves 5 and its bullets fall 2.5; the enemy fires every 50 frames. The first frame has a
// frame time of zero, so in frame k the game's clocks show (k - 1) x 10 ms.
#include "play_fixture.h"

#include "held_key.h"
#include "input.h"
#include "named_case.h"
#include "pixels.h"
#include "sfml_harness_compat.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Where a bullet whose top edge is at y shows its first row: row y when y is whole, and either
// neighbouring row when it is a half, as the rasteriser rounds.
::testing::AssertionResult topEdgeShownAt(int shown, double y)
{
    if (shown == static_cast<int>(std::floor(y)) || shown == static_cast<int>(std::ceil(y)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "top edge shown at " << shown << ", expected " << y;
}

// ---- The scene at the start ------------------------------------------------------------------

using SceneTest = PlayFixture;

TEST_F(SceneTest, FirstFrameHasBothSquaresInPlaceBothLabelsAtZeroAndBlackElsewhere)
{
    const screen::Scene scene = look();
    ASSERT_EQ(scene.image.getSize(), sf::Vector2u(800, 600));
    EXPECT_EQ(screen::countPixels(scene.image, sf::IntRect({275, 550}, {50, 50}), sf::Color::Green),
              50 * 50);
    EXPECT_EQ(screen::countPixels(scene.image, sf::IntRect({375, 0}, {50, 50}), sf::Color::Blue),
              50 * 50);
    EXPECT_TRUE(scene.bullets.empty());
    EXPECT_EQ(playerLabel.read(scene.image), 0);
    EXPECT_EQ(enemyLabel.read(scene.image), 0);

    // Nothing else: the squares and the labels' areas blacked out, all is black.
    sf::Image rest = scene.image;
    for (const sf::IntRect area :
         {sf::IntRect({275, 550}, {50, 50}), sf::IntRect({375, 0}, {50, 50}),
          screen::playerLabelArea, screen::enemyLabelArea})
    {
        const sf::Vector2i from = sfmlCompat::topLeft(area);
        const sf::Vector2i to = from + sfmlCompat::sizeOf(area);
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                sfmlCompat::setPixel(rest, static_cast<unsigned int>(x),
                                     static_cast<unsigned int>(y), sf::Color::Black);
    }
    EXPECT_EQ(screen::countPixels(rest, sf::IntRect({0, 0}, {800, 600}), sf::Color::Black),
              800 * 600);

    quitWithEscape();
}

// ---- The arrows ------------------------------------------------------------------------------

struct ArrowCase : NamedCase
{
    int milliseconds; // each frame's time
    int rightRest;    // where the square comes to rest: the first step past each bound
    int leftRest;
};

class ArrowKeyTest : public PlayFixture, public ::testing::WithParamInterface<ArrowCase>
{
};

// From 275, 10-pixel steps pass 750 at 755 and 0 at -5; 25-pixel steps land on each bound
// exactly, where the square may still move, and so come to rest a whole step beyond it.
INSTANTIATE_TEST_SUITE_P(FrameTimes, ArrowKeyTest,
                         ::testing::Values(ArrowCase{{"TenMilliseconds"}, 10, 755, -5},
                                           ArrowCase{{"TwentyFiveMilliseconds"}, 25, 775, -25}),
                         CaseName());

TEST_P(ArrowKeyTest, ArrowsMoveTheSquare1000PixelsASecondUntilItIsPastABound)
{
    const int step = GetParam().milliseconds; // pixels a frame at 1000 pixels a second
    const sf::Time frameTime = sf::milliseconds(step);
    struct Way
    {
        unsigned long key;
        int direction;
        int rest;
    };
    int x = 275;
    for (const Way way :
         {Way{XK_Right, 1, GetParam().rightRest}, Way{XK_Left, -1, GetParam().leftRest}})
    {
        input::HeldKey arrow(way.key);
        // Every frame a step, until the step that took it past the bound; then it stays.
        for (int frame = 0; frame < 1100 / step; ++frame)
        {
            runFrames(1, frameTime);
            if (x != way.rest)
                x += way.direction * step;
            ASSERT_EQ(look().playerX, x) << "frame " << game->frame();
        }
        EXPECT_EQ(x, way.rest);
    }

    // Resting beyond the left bound with both arrows held, the right arrow's step brings it back
    // inside, and the left arrow, reading where it now is, takes it out again.
    {
        input::HeldKey left(XK_Left);
        input::HeldKey right(XK_Right);
        runFrames(3, frameTime);
        EXPECT_EQ(look().playerX, GetParam().leftRest);
    }
    quitWithEscape();
}

// ---- Space -----------------------------------------------------------------------------------

using SpaceKeyTest = PlayFixture;

TEST_F(SpaceKeyTest, OnePressFiresOneBulletThatClimbs5PixelsAFrameUntilItsTopReachesMinus15)
{
    // Fired in frame 2 from the resting square's top edge, 25 pixels in, and moved once before
    // it is first drawn: in frame k its top edge is at 550 - 5 (k - 1).
    const auto climbing = [](int frame) { return 550 - 5 * (frame - 1); };
    {
        input::HeldKey space(XK_space);
        for (int frame = 2; frame <= 60; ++frame)
        {
            runFrames();
            const std::vector<int> tops = screen::bulletsInColumn(look(), 300);
            ASSERT_EQ(tops.size(), 1u) << "one bullet however long Space is held, frame " << frame;
            EXPECT_EQ(tops.front(), climbing(frame)) << "frame " << frame;
        }
    }

    // Released, the next frame sees the release; the next press fires the next bullet.
    runFrames();
    {
        input::HeldKey space(XK_space);
        runFrames();
        EXPECT_EQ(screen::bulletsInColumn(look(), 300),
                  (std::vector<int>{climbing(62), climbing(2)}));
    }

    // The first one's top edge is at -10 in frame 113, where its lowest five rows still show,
    // and at -15 in frame 114, where it is gone.
    runFrames(113 - 62);
    EXPECT_EQ(screen::countPixels(look().image, sf::IntRect({300, 0}, {4, 15}), sf::Color::Red),
              4 * 5);
    runFrames();
    EXPECT_EQ(screen::countPixels(look().image, sf::IntRect({300, 0}, {4, 15}), sf::Color::Red), 0);
    EXPECT_EQ(screen::bulletsInColumn(look(), 300), std::vector<int>{climbing(114 - 60)});

    quitWithEscape();
}

TEST_F(SpaceKeyTest, APressAndReleaseBetweenTwoFramesFiresNothing)
{
    input::pressKey(XK_space);
    input::releaseKey(XK_space);
    runFrames(5);
    EXPECT_TRUE(look().bullets.empty());
    quitWithEscape();
}

// ---- The enemy -------------------------------------------------------------------------------

using EnemySweepTest = PlayFixture;

// Where the enemy stands in frame k: from 375 in frame 1 it moves 5 pixels a frame, turns on
// reaching 750 in frame 76 and 0 in frame 226.
constexpr int sweepAt(int frame)
{
    const int travelled = 5 * (frame - 1) + 375; // as if there were no edges
    const int lap = travelled % 1500;
    return lap <= 750 ? lap : 1500 - lap;
}
static_assert(sweepAt(76) == 750 && sweepAt(77) == 745 && sweepAt(226) == 0 && sweepAt(227) == 5);

TEST_F(EnemySweepTest, SweepsFivePixelsAFrameAndTurnsOnTheFirstFrameAtEachEdge)
{
    ASSERT_EQ(look().enemyX, 375);
    for (int frame = 2; frame <= 240; ++frame)
    {
        runFrames();
        ASSERT_EQ(look().enemyX, sweepAt(frame)) << "frame " << frame;
    }
    quitWithEscape();
}

TEST_F(EnemySweepTest, FiresEvery50FramesFromItsTopEdgeAndItsBulletsFall2AndAHalfPixelsAFrame)
{
    // Nothing until the fire clock shows half a second, in frame 51.
    runFrames(50 - 1);
    EXPECT_TRUE(look().bullets.empty()) << "frame 50";

    // The first shot leaves from 650 (the enemy at 625), on row 0, moved once by 2.5 before it is
    // drawn: in frame k its top edge is at 2.5 (k - 50). The square, drawn over it, hides it until
    // it has moved on, in frame 57.
    runFrames(56 - 50);
    EXPECT_TRUE(look().bullets.empty()) << "frame 56";
    for (int frame = 57; frame <= 100; ++frame)
    {
        runFrames();
        const std::vector<int> tops = screen::bulletsInColumn(look(), 650);
        ASSERT_EQ(tops.size(), 1u) << "frame " << frame;
        EXPECT_TRUE(topEdgeShownAt(tops.front(), 2.5 * (frame - 50))) << "frame " << frame;
    }

    // Shots in frames 51, 101, 151 and 201, each from where the sweep had taken the enemy: in
    // frame 250 they are 125 pixels, 50 frames, apart.
    runFrames(250 - 100);
    const screen::Scene scene = look();
    std::vector<sf::Vector2i> bullets = scene.bullets;
    std::sort(bullets.begin(), bullets.end(),
              [](const sf::Vector2i& a, const sf::Vector2i& b) { return a.y < b.y; });
    EXPECT_EQ(bullets, (std::vector<sf::Vector2i>{{150, 125}, {400, 250}, {650, 375}, {650, 500}}));
    quitWithEscape();
}

// ---- Hits ------------------------------------------------------------------------------------

using ScoringTest = PlayFixture;

TEST_F(ScoringTest, EachSidesHitRemovesTheBulletAndShowsOnItsLabelTheNextFrame)
{
    // Fired in frame 67 from 300, the bullet's top edge reaches the enemy's bottom edge in frame
    // 166, when the enemy, on its way back, stands at 300.
    runFrames(66 - 1);
    {
        input::HeldKey space(XK_space);
        runFrames();
    }
    // Then under the enemy's first shot, which falls at 650: 33 steps to the right take the square
    // to 605.
    {
        input::HeldKey right(XK_Right);
        runFrames(33);
    }
    ASSERT_EQ(look().playerX, 605);

    runFrames(166 - 100);
    screen::Scene scene = look();
    EXPECT_EQ(screen::bulletsInColumn(scene, 300), std::vector<int>{50})
        << "drawn in the frame it lands";
    EXPECT_EQ(scene.enemyX, 300);
    EXPECT_EQ(playerLabel.read(scene.image), 0);
    runFrames();
    scene = look();
    EXPECT_TRUE(screen::bulletsInColumn(scene, 300).empty());
    EXPECT_EQ(playerLabel.read(scene.image), 1);

    // The enemy's first shot reaches the player's top edge in frame 270.
    runFrames(270 - 167);
    EXPECT_EQ(enemyLabel.read(look().image), 0);
    runFrames();
    scene = look();
    EXPECT_EQ(enemyLabel.read(scene.image), 1);
    EXPECT_EQ(playerLabel.read(scene.image), 1);
    // The square covers the column the bullet landed in; six steps to the left uncover it, where
    // a bullet still falling would show, 2.5 pixels lower each frame, until it left the window.
    {
        input::HeldKey left(XK_Left);
        runFrames(6);
    }
    scene = look();
    ASSERT_EQ(scene.playerX, 545);
    EXPECT_EQ(screen::countPixels(scene.image, sf::IntRect({650, 530}, {4, 70}), sf::Color::Red), 0)
        << "removed";
    quitWithEscape();
}

// ---- Quitting --------------------------------------------------------------------------------

using QuitTest = PlayFixture;

TEST_F(QuitTest, EscapeEndsTheGameInTheNextFrameWithStatusZero)
{
    runFrames(10);
    quitWithEscape();
}

TEST_F(QuitTest, ACloseRequestAmongOtherEventsEndsTheGameInThatFrameWithStatusZero)
{
    runFrames(10);
    input::movePointerInto(window, 100, 100);
    input::pressKey(XK_a);
    input::sendCloseRequest(window);
    input::releaseKey(XK_a);
    input::movePointerInto(window, 200, 200);

    EXPECT_FALSE(game->advanceFrames()) << "still running after a close request";
    int status = -1;
    ASSERT_TRUE(game->process().waitForExit(status));
    EXPECT_EQ(status, 0) << game->process().standardError();
}
} // namespace
