/*
 * Drives an Enemy on the fixture's window through update and advanceAndDraw, then checks its
 * square, label and volley. Movement follows the frame time each test passes in, so positions can
 * be worked out beforehand, while firing follows fireClock, which runs in real time and so has to
 * be restarted or slept through. The patrol cases run several updates on one enemy, because its
 * direction carries over from one update to the next.
 */
#include "enemy.h"

#include "label_reader.h"
#include "window_fixture.h"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <vector>

namespace
{
class EnemyTest : public WindowFixture
{
protected:
    Enemy enemy{window};
    sf::Clock fireClock;
};

TEST_F(EnemyTest, StartsAsABlueSquareOnTheTopEdgeAndDrawsItsLabelInBlueOnTheRight)
{
    EXPECT_EQ(enemy.hitCount, 0);

    enemy.update(fireClock, sf::Time::Zero);
    window.clear(sf::Color::Black);
    enemy.advanceAndDraw(sf::Time::Zero);
    const sf::Image frame = drawnFrame();

    EXPECT_EQ(screen::countPixels(frame, sf::IntRect({375, 0}, {50, 50}), sf::Color::Blue),
              50 * 50);
    EXPECT_EQ(screen::countPixels(frame, sf::IntRect({0, 0}, {800, 200}), sf::Color::Blue), 50 * 50)
        << "the square alone, above the label";
    EXPECT_GT(screen::countPixels(frame, screen::enemyLabelArea, sf::Color::Blue), 20) << "label";
    EXPECT_EQ(enemy.label.text().getString(), "0");
    EXPECT_EQ(enemy.label.text().getPosition(), screen::enemyLabelPlace);
}

struct PatrolStep
{
    float placeAtX; // negative: leave the square where it is
    float seconds;
    float expectedX;
};

struct PatrolCase : NamedCase
{
    // All run on one enemy, so the left-edge cases first place it at 750 to turn it leftwards;
    // only then does reaching 0 make it turn back.
    std::vector<PatrolStep> steps;
};

// Matched exactly against placeAtX: any other number, negative ones included, is set as the
// square's position.
constexpr float stay = -1000.f;

class EnemyPatrolTest : public EnemyTest, public ::testing::WithParamInterface<PatrolCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    Sweep, EnemyPatrolTest,
    ::testing::Values(
        PatrolCase{{"StartsRightwardsAt500PixelsPerSecond"}, {{stay, 0.1f, 425.f}}},
        PatrolCase{{"TurnsAtExactly750"}, {{750.f, 0.1f, 700.f}, {stay, 0.1f, 650.f}}},
        PatrolCase{{"CrossesTheRightEdgeByAStepThenTurns"},
                   {{749.f, 0.1f, 799.f}, {stay, 0.1f, 749.f}}},
        PatrolCase{{"TurnsAtExactly0"}, {{750.f, 0.1f, 700.f}, {0.f, 0.1f, 50.f}}},
        PatrolCase{{"CrossesTheLeftEdgeByAStepThenTurns"},
                   {{750.f, 0.1f, 700.f}, {1.f, 0.1f, -49.f}, {stay, 0.1f, 1.f}}},
        // Turned, it stays turned while it is still past the edge.
        PatrolCase{{"LongFrameCarriesItFarPastTheEdge"},
                   {{700.f, 2.f, 1700.f}, {stay, 0.1f, 1650.f}, {stay, 0.1f, 1600.f}}}),
    CaseName());

// The edge is tested before the step is taken: at 749 the enemy is still short of 750, moves 500 *
// 0.1 = 50 pixels to 799, and turns only in the next update, back to 749.
TEST_P(EnemyPatrolTest, SweepsAndTurnsOnlyOnceAnEdgeIsReached)
{
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i)
    {
        const PatrolStep& step = GetParam().steps[i];
        if (step.placeAtX != stay)
            enemy.square.setPosition({step.placeAtX, 0.f});
        enemy.update(fireClock, sf::seconds(step.seconds));
        EXPECT_NEAR(enemy.square.getPosition().x, step.expectedX, 1e-3) << "after update " << i + 1;
        EXPECT_EQ(enemy.square.getPosition().y, 0.f);
    }
}

TEST_F(EnemyTest, HoldsItsFireUntilTheClockShowsHalfASecond)
{
    fireClock.restart();
    enemy.update(fireClock, sf::seconds(0.45f));
    EXPECT_TRUE(enemy.volley.empty());
}

TEST_F(EnemyTest, FiresOneBulletDownwardsFromItsTopEdgeAndRestartsTheClock)
{
    sf::sleep(sf::milliseconds(510));
    // A long frame as well: it still fires just once, from where the patrol left the square.
    enemy.update(fireClock, sf::seconds(2.f));

    ASSERT_EQ(enemy.volley.size(), 1u);
    const Bullet& bullet = enemy.volley.front();
    // Start 375, plus 500 * 2 = 1000 of patrol, plus 25 to the middle of the 50-pixel square: the
    // shot is placed after the move.
    EXPECT_NEAR(bullet.shape.getPosition().x, 375.f + 1000.f + 25.f, 1e-3);
    EXPECT_EQ(bullet.shape.getPosition().y, 0.f);
    EXPECT_EQ(bullet.speed, 250.f);
    EXPECT_LT(fireClock.getElapsedTime(), sf::seconds(0.5f)) << "the clock was restarted";

    enemy.update(fireClock, sf::seconds(0.01f));
    EXPECT_EQ(enemy.volley.size(), 1u);
}
} // namespace
