/*
 * Checks how advanceAndDrawVolley moves, draws and culls bullets. Each test clears the window,
 * takes one step, then looks at the bullets left in the volley, the picture drawn, or both.
 */
#include "bullet.h"

#include "bullet_at.h"
#include "window_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
class VolleyTest : public WindowFixture
{
};

TEST_F(VolleyTest, NewBulletIsARedFourByFifteenRectangleMovedByItsFirstStepBeforeItIsDrawn)
{
    // Left where it was made, at the origin, and given a speed downwards.
    Volley volley{Bullet(250.f)};
    window.clear(sf::Color::Black);
    advanceAndDrawVolley(volley, window, sf::seconds(0.2f));

    // Stops the test here if the bullet was culled, since front needs a bullet to return.
    ASSERT_EQ(volley.size(), 1u);
    // 250 a second for 0.2 seconds is 50 down from the origin.
    EXPECT_FLOAT_EQ(volley.front().shape.getPosition().y, 50.f);

    const sf::Image frame = drawnFrame();
    EXPECT_EQ(screen::countPixels(frame, sf::IntRect({0, 50}, {4, 15}), sf::Color::Red), 4 * 15);
    // The same 60 pixels over the whole window as inside the rectangle means that no red lies
    // outside it.
    EXPECT_EQ(screen::countPixels(frame, sf::IntRect({0, 0}, {800, 600}), sf::Color::Red), 4 * 15)
        << "drawn anywhere else, such as where it was made";
}

// In 0.1 seconds the five bullets reach 310, -60, -60, 290 and 635, so the first and fourth stay.
// The two culled side by side would catch a loop that steps past the bullet following a removal.
TEST_F(VolleyTest, EveryBulletMovesOnceAndRemovalsSkipNone)
{
    // Culled bullets sit between and at the end of survivors, each of which must move once.
    Volley volley{bulletAt({10.f, 300.f}, 100.f), bulletAt({20.f, -10.f}, -500.f),
                  bulletAt({30.f, -10.f}, -500.f), bulletAt({40.f, 300.f}, -100.f),
                  bulletAt({50.f, 610.f}, 250.f)};
    window.clear(sf::Color::Black);
    advanceAndDrawVolley(volley, window, sf::seconds(0.1f));

    std::vector<sf::Vector2f> left(volley.size());
    std::transform(volley.begin(), volley.end(), left.begin(),
                   [](const Bullet& bullet) { return bullet.shape.getPosition(); });
    ASSERT_EQ(left.size(), 2u);
    // The x values never change, so they tell which bullets survived and that they kept their
    // order.
    EXPECT_FLOAT_EQ(left[0].x, 10.f);
    EXPECT_FLOAT_EQ(left[0].y, 310.f);
    EXPECT_FLOAT_EQ(left[1].x, 40.f);
    EXPECT_FLOAT_EQ(left[1].y, 290.f);
}

TEST_F(VolleyTest, EmptyVolleyDrawsNothing)
{
    Volley volley;
    window.clear(sf::Color::Black);
    advanceAndDrawVolley(volley, window, sf::seconds(0.1f));
    EXPECT_EQ(screen::countPixels(drawnFrame(), sf::IntRect({0, 0}, {800, 600}), sf::Color::Black),
              800 * 600);
}

struct CullCase : NamedCase
{
    float startY;
    float speed;
    // A quarter second and the half-pixel starts are exact in binary, so a bullet meant to land on
    // a bound does not miss it by rounding.
    float seconds;
    bool kept;
};

class VolleyCullTest : public WindowFixture, public ::testing::WithParamInterface<CullCase>
{
};

// Steps of a quarter second from these starts land exactly where the names say.
INSTANTIATE_TEST_SUITE_P(
    Bounds, VolleyCullTest,
    ::testing::Values(CullCase{{"TopEdgeOnMinus15"}, 110.f, -500.f, 0.25f, false},
                      CullCase{{"TopEdgeJustBelowMinus15"}, 110.5f, -500.f, 0.25f, true},
                      CullCase{{"TopEdgeOn615"}, 490.f, 500.f, 0.25f, false},
                      CullCase{{"TopEdgeJustAbove615"}, 489.5f, 500.f, 0.25f, true},
                      CullCase{{"EnemyShotCrossingTheBottom"}, 600.f, 250.f, 0.25f, false},
                      CullCase{{"AlreadyOutButMovingBackIn"}, -20.f, 250.f, 0.25f, true}),
    CaseName());

// The bounds themselves cull: 110 - 125 gives -15 and goes, while 110.5 - 125 gives -14.5 and
// stays. The position after the move decides, so a bullet starting at -20 and reaching 42.5 is
// kept.
TEST_P(VolleyCullTest, BulletIsCulledOnlyOnceItsTopEdgeReachesABound)
{
    const CullCase& c = GetParam();
    Volley volley{bulletAt({200.f, c.startY}, c.speed)};
    window.clear(sf::Color::Black);
    advanceAndDrawVolley(volley, window, sf::seconds(c.seconds));
    EXPECT_EQ(volley.size(), c.kept ? 1u : 0u);
}
} // namespace
