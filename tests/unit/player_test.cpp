/*
 * Drives a Player on the fixture's window with keys held down through the X server and an event
 * record the test writes itself. Each update moves the square by the arrows held, fires if Space
 * is held and the player is armed, and then re-arms if the record is a release of Space. Held keys
 * and record are thus two separate inputs, and the firing cases set them against each other. Since
 * being armed and the bullets already fired carry over between updates, those cases are sequences
 * run on one player.
 */
#include "player.h"

#include "held_key.h"
#include "label_reader.h"
#include "window_fixture.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
class PlayerTest : public WindowFixture
{
protected:
    // Comes before player because members are built in order and player is handed it; what a test
    // assigns here later is what the player's next update sees.
    sf::Event lastEvent = sfmlCompat::focusGained();
    Player player{window, lastEvent};
};

TEST_F(PlayerTest, StartsAtTheBottomAndDrawsItsSquareOverItsBulletsAndItsLabelInGreenOnTheLeft)
{
    EXPECT_TRUE(player.volley.empty());
    EXPECT_EQ(player.hitCount, 0);
    Bullet inside(-500.f);
    inside.shape.setPosition({300.f, 540.f}); // straddles the square's top edge
    player.volley.push_back(inside);
    player.update(sf::Time::Zero);

    window.clear(sf::Color::Black);
    // Zero time keeps the bullet at 540 in spite of its speed of -500, so it still crosses the
    // square's top edge at 550 when drawn.
    player.advanceAndDraw(sf::Time::Zero);
    const sf::Image frame = drawnFrame();

    EXPECT_EQ(sfmlCompat::pixel(frame, 301, 545), sf::Color::Red) << "above the square";
    EXPECT_EQ(sfmlCompat::pixel(frame, 301, 552), sf::Color::Green) << "under the square";
    EXPECT_EQ(screen::countPixels(frame, sf::IntRect({275, 550}, {50, 50}), sf::Color::Green),
              50 * 50);
    EXPECT_EQ(screen::countPixels(frame, sf::IntRect({0, 300}, {800, 300}), sf::Color::Green),
              50 * 50)
        << "the square alone, below the label";
    EXPECT_GT(screen::countPixels(frame, screen::playerLabelArea, sf::Color::Green), 20) << "label";
    EXPECT_EQ(player.label.text().getString(), "0");
    EXPECT_EQ(player.label.text().getPosition(), screen::playerLabelPlace);
}

TEST_F(PlayerTest, LabelShowsTheCountAtUpdateEvenAtItsWidest)
{
    // The lowest 32-bit int, reached by subtraction because 2147483648 itself does not fit an int.
    // Its eleven characters are the longest text a count can give; the shorter counts after it
    // must leave none of them behind.
    player.hitCount = -2147483647 - 1;
    player.update(sf::Time::Zero);
    EXPECT_EQ(player.label.text().getString(), "-2147483648");
    player.hitCount = 12;
    player.update(sf::Time::Zero);
    EXPECT_EQ(player.label.text().getString(), "12");
    player.hitCount = 0;
    player.update(sf::Time::Zero);
    EXPECT_EQ(player.label.text().getString(), "0");
}

struct MoveCase : NamedCase
{
    float startX;
    bool right;
    bool left;
    float expectedX;
};

class PlayerMoveTest : public PlayerTest, public ::testing::WithParamInterface<MoveCase>
{
};

// One update of a tenth of a second: a step of 100 pixels.
INSTANTIATE_TEST_SUITE_P(
    Arrows, PlayerMoveTest,
    ::testing::Values(MoveCase{{"RightAt1000PixelsPerSecond"}, 275.f, true, false, 375.f},
                      MoveCase{{"LeftAt1000PixelsPerSecond"}, 275.f, false, true, 175.f},
                      MoveCase{{"RightFromTheBoundStepsPastIt"}, 750.f, true, false, 850.f},
                      MoveCase{{"RightBeyondTheBoundStays"}, 750.5f, true, false, 750.5f},
                      MoveCase{{"LeftFromTheBoundStepsPastIt"}, 0.f, false, true, -100.f},
                      MoveCase{{"LeftBeyondTheBoundStays"}, -0.5f, false, true, -0.5f},
                      MoveCase{{"BothArrowsCancel"}, 275.f, true, true, 275.f},
                      MoveCase{{"BothBeyondTheRightBoundGoLeft"}, 760.f, true, true, 660.f},
                      // Right brings it inside, and Left, reading x again, takes it back out.
                      MoveCase{{"BothBeyondTheLeftBoundStay"}, -50.f, true, true, -50.f},
                      MoveCase{{"NoArrowsStay"}, 275.f, false, false, 275.f}),
    CaseName());

// Each bound is tested before the step, Right first and then Left. From 760, Right is refused and
// Left gives 660; from -50, Right gives 50, which lets Left take it back to -50. The other order
// would end at 760 and 50.
TEST_P(PlayerMoveTest, MovesByTheHeldArrowsWithinTheBounds)
{
    const MoveCase& c = GetParam();
    const auto right = input::holdIf(c.right, XK_Right);
    const auto left = input::holdIf(c.left, XK_Left);

    player.square.setPosition({c.startX, 550.f});
    player.update(sf::seconds(0.1f));

    EXPECT_NEAR(player.square.getPosition().x, c.expectedX, 1e-3);
    EXPECT_EQ(player.square.getPosition().y, 550.f);
}

TEST_F(PlayerTest, FiresFromItsTopEdgeAfterMoving)
{
    input::HeldKey right(XK_Right);
    input::HeldKey space(XK_space);
    player.update(sf::seconds(0.1f));

    ASSERT_EQ(player.volley.size(), 1u);
    const Bullet& bullet = player.volley.front();
    // 275 plus a 100-pixel step plus half the square's 50: fired before moving, the bullet would
    // sit at 300.
    EXPECT_NEAR(bullet.shape.getPosition().x, 400.f, 1e-3);
    EXPECT_EQ(bullet.shape.getPosition().y, 550.f);
    EXPECT_EQ(bullet.speed, -500.f);
}

// What the game's record holds when the player updates.
enum class Record
{
    Focus,
    SpacePress,
    SpaceRelease,
    LeftRelease,
    MouseMove
};

sf::Event eventFor(Record record)
{
    switch (record)
    {
        case Record::SpacePress:
            return sfmlCompat::keyPressed(sf::Keyboard::Key::Space);
        case Record::SpaceRelease:
            return sfmlCompat::keyReleased(sf::Keyboard::Key::Space);
        case Record::LeftRelease:
            return sfmlCompat::keyReleased(sf::Keyboard::Key::Left);
        case Record::MouseMove:
            return sfmlCompat::mouseMoved();
        case Record::Focus:
            break;
    }
    return sfmlCompat::focusGained();
}

struct FrameStep
{
    bool spaceHeld;
    // Set apart from spaceHeld, so a step can pair a held key with a release in the record.
    Record record;
    // The running total, not the shots of this step: nothing in the test takes bullets away.
    std::size_t bulletsAfter;
};

struct FireCase : NamedCase
{
    std::vector<FrameStep> steps;
};

class PlayerFireTest : public PlayerTest, public ::testing::WithParamInterface<FireCase>
{
};

// Firing is tried before re-arming. A release recorded while Space is held therefore gives a
// disarmed player no shot until the next update (1, 1, 2), but a player that has just fired is
// armed again in the same update (1, 2). A release hidden behind a mouse move is not seen, so the
// press after it leaves the total at 1.
INSTANTIATE_TEST_SUITE_P(
    Space, PlayerFireTest,
    ::testing::Values(FireCase{{"FirstPressFires"}, {{true, Record::SpacePress, 1}}},
                      FireCase{{"HoldingFiresOnce"},
                               {{true, Record::SpacePress, 1},
                                {true, Record::SpacePress, 1},
                                {true, Record::Focus, 1}}},
                      FireCase{{"ReleaseThenPressFiresAgain"},
                               {{true, Record::SpacePress, 1},
                                {false, Record::SpaceRelease, 1},
                                {true, Record::SpacePress, 2}}},
                      FireCase{{"ReleaseRearmsFromTheNextFrameOn"},
                               {{true, Record::SpacePress, 1},
                                {true, Record::SpaceRelease, 1},
                                {true, Record::SpacePress, 2}}},
                      FireCase{{"ReleaseSeenInTheFiringFrameRearmsAtOnce"},
                               {{true, Record::SpaceRelease, 1}, {true, Record::SpaceRelease, 2}}},
                      FireCase{{"ReleaseFollowedByAnotherEventLeavesItDisarmed"},
                               {{true, Record::SpacePress, 1},
                                {false, Record::MouseMove, 1},
                                {true, Record::SpacePress, 1},
                                {false, Record::SpaceRelease, 1},
                                {true, Record::SpacePress, 2}}},
                      FireCase{{"ReleaseOfAnotherKeyDoesNotRearm"},
                               {{true, Record::SpacePress, 1},
                                {false, Record::LeftRelease, 1},
                                {true, Record::SpacePress, 1}}},
                      FireCase{
                          {"PressAndReleaseBetweenFramesFireNothing"},
                          {{false, Record::SpaceRelease, 0}, {false, Record::SpaceRelease, 0}}}),
    CaseName());

TEST_P(PlayerFireTest, FiresOncePerPressAndRearmsOnlyOnAReleaseOfSpaceInTheRecord)
{
    // Holds the key down across steps; making it only when absent keeps consecutive held steps one
    // unbroken press.
    std::optional<input::HeldKey> space;
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i)
    {
        const FrameStep& step = GetParam().steps[i];
        if (step.spaceHeld && !space)
            space.emplace(XK_space);
        if (!step.spaceHeld)
            space.reset();

        lastEvent = eventFor(step.record);
        player.update(sf::seconds(0.01f));
        EXPECT_EQ(player.volley.size(), step.bulletsAfter) << "after update " << i + 1;
    }
}
} // namespace
