// Playing the built game as a person would: keys held through XTest with a person's timing,
// and only what the window shows read back.
#include "play_test.h"

#include "test_util.h"
#include "x_control.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using std::chrono::seconds; // not the s literal, which trips cppcheck

// A bullet seen whole in two pictures: where it is in the later one and how fast it flies.
struct Flight
{
    sf::Vector2i at;
    double speed; // pixels per second, negative upwards
};

// Pairs each bullet of the later picture with the nearest one in its column in the earlier
// picture, within the furthest any bullet could have flown.
std::vector<Flight> flights(const Scene& earlier, const Scene& later)
{
    const double elapsed = secondsBetween(earlier, later);
    const double furthest = 600.0 * elapsed + 2.0;
    const auto whole = [](const sf::Vector2i& bullet)
    {
        return bullet.y > 50 && bullet.y + 15 < 550; // clear of both squares' rows
    };

    std::vector<Flight> found;
    for (const sf::Vector2i& bullet : later.bullets)
    {
        const sf::Vector2i* nearest = nullptr;
        for (const sf::Vector2i& candidate : earlier.bullets)
            if (candidate.x == bullet.x && whole(candidate) &&
                std::abs(candidate.y - bullet.y) <= furthest &&
                (nearest == nullptr ||
                 std::abs(candidate.y - bullet.y) < std::abs(nearest->y - bullet.y)))
                nearest = &candidate;
        if (whole(bullet) && nearest != nullptr && nearest->y != bullet.y)
            found.push_back({bullet, (bullet.y - nearest->y) / elapsed});
    }
    return found;
}

// The flights in one column of pixels.
std::vector<Flight> inColumn(std::vector<Flight> seen, int x)
{
    seen.erase(std::remove_if(seen.begin(), seen.end(),
                              [x](const Flight& flight) { return flight.at.x != x; }),
               seen.end());
    return seen;
}

// The speeds of the flights going up (the player's) or down (the enemy's), below a height.
std::vector<double> speeds(const std::vector<Flight>& seen, bool up, int below = 0)
{
    std::vector<double> chosen;
    for (const Flight& flight : seen)
        if ((flight.speed < 0.0) == up && flight.at.y > below)
            chosen.push_back(flight.speed);
    return chosen;
}

constexpr bool up = true;
constexpr bool down = false;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Two fresh pictures a little apart, to see what moves and how fast.
std::pair<Scene, Scene> twoLooks(unsigned long window, std::chrono::milliseconds apart = 80ms)
{
    Scene first = freshLook(window);
    std::this_thread::sleep_for(apart);
    return {std::move(first), freshLook(window)};
}

class PlayingTest : public PlayTest
{
};

TEST_F(PlayingTest, StartsWithBothSquaresInPlaceBothLabelsAtZeroAndBlackElsewhere)
{
    const Scene scene = lookAt(window);
    ASSERT_TRUE(scene.playerX);
    EXPECT_EQ(*scene.playerX, 275);
    EXPECT_EQ(countPixels(scene.image, {275, 550, 50, 50}, sf::Color::Green), 2500);

    ASSERT_TRUE(scene.enemyX);
    EXPECT_EQ(countPixels(scene.image, {*scene.enemyX + 1, 0, 48, 50}, sf::Color::Blue), 48 * 50)
        << "on the top edge";
    EXPECT_EQ(countPixels(scene.image, {0, 50, 800, 1}, sf::Color::Blue), 0);

    EXPECT_EQ(playerLabel.read(scene.image), 0);
    EXPECT_EQ(enemyLabel.read(scene.image), 0);

    // Black everywhere else, but for bullets.
    sf::Image rest = scene.image;
    const auto blank = [&](sf::IntRect area)
    {
        for (int y = std::max(area.top, 0); y < std::min(area.top + area.height, 600); ++y)
            for (int x = std::max(area.left, 0); x < std::min(area.left + area.width, 800); ++x)
                rest.setPixel(static_cast<unsigned int>(x), static_cast<unsigned int>(y),
                              sf::Color::Black);
    };
    blank({275, 550, 50, 50});
    blank({*scene.enemyX, 0, 50, 50});
    blank({0, 245, 40, 45});
    blank({765, 245, 35, 45});
    for (const sf::Vector2i& bullet : scene.bullets)
        blank({bullet.x, bullet.y, 4, 15});
    EXPECT_EQ(countPixels(rest, {0, 0, 800, 600}, sf::Color::Black), 800 * 600);

    quitWithEscape();
}

TEST_F(PlayingTest, ArrowsMoveTheSquareAt1000PixelsPerSecondAndItStopsAtTheEdges)
{
    struct Way
    {
        unsigned long key;
        double direction;
        int lowest;
        int highest;
    };
    // Where it stops: at the edge, or past it by at most one frame's step.
    for (const Way way : {Way{XK_Right, 1.0, 750, 775}, Way{XK_Left, -1.0, -25, 0}})
    {
        HeldKey arrow(way.key);
        ASSERT_TRUE(waitFor(
            [&]
            {
                const Scene scene = lookAt(window);
                return scene.playerX && (*scene.playerX - 275) * way.direction > 0;
            }));
        const auto [before, after] = twoLooks(window, 100ms);
        ASSERT_TRUE(before.playerX && after.playerX);
        const double speed = (*after.playerX - *before.playerX) / secondsBetween(before, after);
        if (*after.playerX > 25 && *after.playerX < 725)
        {
            EXPECT_NEAR(speed, 1000.0 * way.direction, 200.0);
        }

        // Held on, it comes to rest at the edge.
        std::optional<int> resting;
        ASSERT_TRUE(waitFor(
            [&]
            {
                const auto [a, b] = twoLooks(window, 50ms);
                resting = b.playerX;
                return a.playerX && a.playerX == b.playerX;
            }));
        ASSERT_TRUE(resting);
        EXPECT_GE(*resting, way.lowest);
        EXPECT_LE(*resting, way.highest);
    }
    quitWithEscape();
}

TEST_F(PlayingTest, SpaceFiresOneBulletPerPressThatClimbsAt500PixelsPerSecondAndLeaves)
{
    std::vector<Flight> seen;
    {
        HeldKey space(XK_space);
        std::this_thread::sleep_for(400ms);
        const auto [a, b] = twoLooks(window);
        seen = flights(a, b);
    }
    // Only the column the resting player fires up: falling bullets elsewhere are no concern here.
    seen = inColumn(seen, 300);
    const std::vector<double> climbing = speeds(seen, up);
    EXPECT_EQ(climbing.size(), 1u) << "one bullet however long Space is held";
    EXPECT_NEAR(median(climbing), -500.0, 100.0);

    // The next press fires the next, which climbs well below the first.
    std::this_thread::sleep_for(80ms);
    tap(XK_space, 100ms);
    std::this_thread::sleep_for(100ms); // clear of the square
    const auto [a, b] = twoLooks(window, 60ms);
    EXPECT_EQ(speeds(inColumn(flights(a, b), 300), up, 300).size(), 1u)
        << "the next press fires the next";

    // Both climb out past the top edge and are gone.
    EXPECT_TRUE(waitFor(
        [&]
        {
            const auto [c, d] = twoLooks(window, 40ms);
            return speeds(flights(c, d), up).empty();
        },
        seconds(3)));
    quitWithEscape();
}

// The first sample, from `from` on, where the sweep turned back from the right edge (or the
// left one).
std::optional<std::size_t> turnAt(const std::vector<Scene>& samples, std::size_t from, bool right)
{
    for (std::size_t i = std::max<std::size_t>(from, 1); i + 1 < samples.size(); ++i)
    {
        const int before = *samples[i - 1].enemyX;
        const int here = *samples[i].enemyX;
        const int after = *samples[i + 1].enemyX;
        if (right ? (here >= before && here > after && here > 600)
                  : (here <= before && here < after && here < 150))
            return i;
    }
    return std::nullopt;
}

// Where a sweep at 500 px/s turned, between the samples on either side of the turning one.
double turningPoint(const std::vector<Scene>& samples, std::size_t turn, double towards)
{
    const Scene& before = samples[turn - 1];
    const Scene& after = samples[turn + 1];
    return (*before.enemyX + *after.enemyX + towards * 500.0 * secondsBetween(before, after)) / 2.0;
}

TEST_F(PlayingTest, EnemySweepsEdgeToEdgeAt500PixelsPerSecondAndFiresEveryHalfSecond)
{
    // Watch it turn at both edges, in whichever order it reaches them: a slow first frame may
    // have carried it to the right edge before the first look.
    std::vector<Scene> samples;
    std::optional<std::size_t> rightTurn;
    std::optional<std::size_t> leftTurn;
    const auto until = std::chrono::steady_clock::now() + seconds(10);
    while (!(rightTurn && leftTurn) && std::chrono::steady_clock::now() < until)
    {
        Scene scene = freshLook(window);
        if (scene.enemyX) // not when a long frame has carried it wholly past the edge
            samples.push_back(std::move(scene));
        if (!rightTurn)
            rightTurn = turnAt(samples, 0, true);
        if (!leftTurn)
            leftTurn = turnAt(samples, 0, false);
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(rightTurn && leftTurn) << "did not sweep from edge to edge";

    // It turns at the edges, past them by one frame's step at most. The turning point is
    // estimated from the looks on either side of it, which on a busy machine, where a frame can
    // take a tenth of a second, is good to about 50 pixels.
    EXPECT_NEAR(turningPoint(samples, *rightTurn, 1.0), 750.0, 50.0);
    EXPECT_NEAR(turningPoint(samples, *leftTurn, -1.0), 0.0, 50.0);

    // Between the turns, clear of both edges.
    std::vector<double> sweepSpeeds;
    for (std::size_t i = std::min(*rightTurn, *leftTurn) + 2;
         i + 1 < std::max(*rightTurn, *leftTurn); ++i)
        sweepSpeeds.push_back(std::abs(*samples[i].enemyX - *samples[i - 1].enemyX) /
                              secondsBetween(samples[i - 1], samples[i]));
    EXPECT_NEAR(median(sweepSpeeds), 500.0, 100.0);

    // Its bullets fall at 250 px/s, a shot every half second: about 125 pixels apart.
    const auto [a, b] = twoLooks(window, 100ms);
    const std::vector<Flight> seen = flights(a, b);
    const std::vector<double> falling = speeds(seen, down);
    EXPECT_EQ(falling.size(), seen.size()) << "no bullet climbs";
    EXPECT_NEAR(median(falling), 250.0, 50.0);

    std::vector<int> heights;
    for (const sf::Vector2i& bullet : b.bullets)
        if (bullet.y >= 50) // not the one still hidden by the square
            heights.push_back(bullet.y);
    std::sort(heights.begin(), heights.end());
    ASSERT_GE(heights.size(), 3u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < heights.size(); ++i)
        gaps.push_back(heights[i] - heights[i - 1]);
    EXPECT_NEAR(median(gaps) / median(falling), 0.5, 0.1) << "seconds between shots";

    quitWithEscape();
}

TEST_F(PlayingTest, HitsOnEitherSquareRaiseThatSidesLabel)
{
    // Keep firing up the same column: the sweeping enemy soon runs into the stream.
    std::optional<int> playerHits;
    EXPECT_TRUE(waitFor(
        [&]
        {
            tap(XK_space, 60ms);
            std::this_thread::sleep_for(60ms);
            playerHits = playerLabel.read(lookAt(window).image);
            return playerHits && *playerHits >= 1;
        },
        seconds(10)));
    EXPECT_EQ(enemyLabel.read(lookAt(window).image), 0);

    // Step under the lowest falling bullet until one lands.
    std::optional<int> enemyHits;
    EXPECT_TRUE(waitFor(
        [&]
        {
            const Scene scene = lookAt(window);
            enemyHits = enemyLabel.read(scene.image);
            if (enemyHits && *enemyHits >= 1)
                return true;
            // Bullets still above the player's square, lowest first.
            std::vector<sf::Vector2i> falling;
            std::copy_if(scene.bullets.begin(), scene.bullets.end(), std::back_inserter(falling),
                         [](const sf::Vector2i& bullet) { return bullet.y < 540; });
            const auto lowest = std::max_element(falling.begin(), falling.end(),
                                                 [](const sf::Vector2i& a, const sf::Vector2i& b)
                                                 { return a.y < b.y; });
            if (lowest != falling.end() && scene.playerX)
            {
                const int target = std::clamp(lowest->x - 25, 0, 750);
                if (std::abs(*scene.playerX - target) > 10)
                    tap(*scene.playerX < target ? XK_Right : XK_Left,
                        std::chrono::milliseconds(std::abs(*scene.playerX - target) / 2));
            }
            return false;
        },
        seconds(10)));
    EXPECT_GE(playerLabel.read(lookAt(window).image).value_or(0), playerHits.value_or(1));

    quitWithEscape();
}
} // namespace
