#include "game.h"

#include "bullet_at.h"
#include "held_key.h"
#include "input.h"
#include "screen.h"
#include "window_fixture.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <tuple>

namespace
{
class GameTest : public WindowFixture
{
protected:
    Game game{window};
};

// ---- Hit resolution ----------------------------------------------------------------------------

enum class Side
{
    Player,
    Enemy
};

std::ostream& operator<<(std::ostream& out, Side side)
{
    return out << (side == Side::Player ? "Player" : "Enemy");
}

struct Corner : NamedCase
{
    sf::Vector2f offset; // from the opposing square's top-left corner
    bool hits;
};

class HitTest : public GameTest, public ::testing::WithParamInterface<std::tuple<Side, Corner>>
{
};

INSTANTIATE_TEST_SUITE_P(
    Corners, HitTest,
    ::testing::Combine(
        ::testing::Values(Side::Player, Side::Enemy),
        ::testing::Values(
            Corner{{"TopLeft"}, {0.f, 0.f}, true}, Corner{{"TopRight"}, {50.f, 0.f}, true},
            Corner{{"BottomLeft"}, {0.f, 50.f}, true}, Corner{{"BottomRight"}, {50.f, 50.f}, true},
            Corner{{"Middle"}, {25.f, 25.f}, true}, Corner{{"JustLeft"}, {-0.25f, 25.f}, false},
            Corner{{"JustRight"}, {50.25f, 25.f}, false},
            Corner{{"JustAbove"}, {25.f, -0.25f}, false},
            Corner{{"JustBelow"}, {25.f, 50.25f}, false},
            // The rectangle overlaps the square but its corner lies outside.
            Corner{{"OverlappingFromTheLeft"}, {-2.f, 25.f}, false},
            Corner{{"OverlappingFromAbove"}, {25.f, -10.f}, false})),
    [](const ::testing::TestParamInfo<std::tuple<Side, Corner>>& param)
    {
        std::ostringstream name;
        name << std::get<0>(param.param) << "Bullet" << std::get<1>(param.param);
        return name.str();
    });

TEST_P(HitTest, OnlyATopLeftCornerInsideOrOnTheOpposingSquareHits)
{
    const Side side = std::get<0>(GetParam());
    const Corner& corner = std::get<1>(GetParam());
    game.enemy.square.setPosition({375.f, 0.f});
    game.player.square.setPosition({275.f, 550.f});

    Volley& volley = side == Side::Player ? game.player.volley : game.enemy.volley;
    const sf::RectangleShape& target =
        side == Side::Player ? game.enemy.square : game.player.square;
    volley.push_back(bulletAt(target.getPosition() + corner.offset, 0.f));

    game.resolveHits();

    const int expected = corner.hits ? 1 : 0;
    EXPECT_EQ(volley.size(), corner.hits ? 0u : 1u);
    EXPECT_EQ(side == Side::Player ? game.player.hitCount : game.enemy.hitCount, expected);
    EXPECT_EQ(side == Side::Player ? game.enemy.hitCount : game.player.hitCount, 0);
}

TEST_F(GameTest, ABulletNeverHitsItsOwnSide)
{
    game.player.volley.push_back(bulletAt(game.player.square.getPosition(), 0.f));
    game.enemy.volley.push_back(bulletAt(game.enemy.square.getPosition(), 0.f));
    game.resolveHits();
    EXPECT_EQ(game.player.volley.size(), 1u);
    EXPECT_EQ(game.enemy.volley.size(), 1u);
    EXPECT_EQ(game.player.hitCount + game.enemy.hitCount, 0);
}

TEST_F(GameTest, EveryLandingBulletIsRemovedAndCountedInOneCall)
{
    const sf::Vector2f enemyAt = game.enemy.square.getPosition();
    const sf::Vector2f playerAt = game.player.square.getPosition();
    game.player.volley = {
        bulletAt(enemyAt, -500.f), bulletAt(enemyAt + sf::Vector2f(10.f, 10.f), -500.f),
        bulletAt({10.f, 300.f}, -500.f), bulletAt(enemyAt + sf::Vector2f(50.f, 50.f), -500.f)};
    game.enemy.volley = {bulletAt({10.f, 300.f}, 250.f), bulletAt(playerAt, 250.f)};

    game.resolveHits();

    EXPECT_EQ(game.player.hitCount, 3);
    EXPECT_EQ(game.enemy.hitCount, 1);
    ASSERT_EQ(game.player.volley.size(), 1u);
    EXPECT_EQ(game.player.volley.front().shape.getPosition(), sf::Vector2f(10.f, 300.f));
    ASSERT_EQ(game.enemy.volley.size(), 1u);

    game.player.volley.clear();
    game.enemy.volley.clear();
    game.resolveHits();
    EXPECT_EQ(game.player.hitCount, 3) << "empty volleys change nothing";
    EXPECT_EQ(game.enemy.hitCount, 1);
}

// ---- The frame
// -----------------------------------------------------------------------------------

// These count the player's bullets after two frames on the real clock, so both frames must be
// short next to the 1.1 s a bullet takes to leave the window, however slow the machine (under
// emulation, say). A game's first frame lasts from its start, so the game is made just before
// them, after the drain of the window's events; and on a window that has drawn already, since
// llvmpipe's first drawing compiles its shaders, which takes seconds under emulation.
class FrameRecordTest : public WindowFixture
{
protected:
    FrameRecordTest() { Game(window).runFrame(); }

    void startGame() { game.emplace(window); }

    std::optional<Game> game;
};

TEST_F(FrameRecordTest, BeforeAnyEventTheRecordDoesNotLetThePlayerFireTwice)
{
    input::HeldKey space(XK_space);
    drainEvents(); // Space's own key press is taken here, so the game's record stays as it began
    startGame();

    game->runFrame();
    game->runFrame();
    EXPECT_EQ(game->player.volley.size(), 1u);
}

TEST_F(GameTest, AHitShowsOnTheLabelFromTheNextFrame)
{
    // A resting bullet in the middle of the resting player lands however long the frame is.
    game.enemy.volley.push_back(
        bulletAt(game.player.square.getPosition() + sf::Vector2f(25.f, 25.f), 0.f));

    game.runFrame();
    EXPECT_EQ(game.enemy.hitCount, 1);
    EXPECT_TRUE(game.enemy.volley.empty());
    EXPECT_EQ(game.enemy.label.text().getString(), "0");

    game.runFrame();
    EXPECT_EQ(game.enemy.label.text().getString(), "1");
}

TEST_F(GameTest, EnemyIsDrawnUnderThePlayerAndALandingBulletIsStillSeen)
{
    // A resting enemy bullet across the resting player's top edge, its corner above the square.
    game.enemy.volley.push_back(bulletAt({300.f, 538.f}, 0.f));
    // A resting player bullet on the enemy's right edge: the enemy moves right, so it lands in
    // any frame shorter than a tenth of a second.
    const sf::Vector2f enemyAt = game.enemy.square.getPosition();
    game.player.volley.push_back(bulletAt(enemyAt + sf::Vector2f(50.f, 20.f), 0.f));

    game.runFrame();

    const sf::Image shown = screen::grabWindow(sfmlCompat::nativeHandle(window));
    EXPECT_EQ(sfmlCompat::pixel(shown, 301, 545), sf::Color::Red);
    EXPECT_EQ(sfmlCompat::pixel(shown, 301, 551), sf::Color::Green)
        << "the player's square is on top";
    EXPECT_EQ(game.enemy.volley.size(), 1u);

    EXPECT_EQ(game.player.hitCount, 1);
    EXPECT_TRUE(game.player.volley.empty());
    const auto x = static_cast<int>(enemyAt.x) + 50;
    EXPECT_EQ(screen::countPixels(shown, sf::IntRect({x, 20}, {4, 15}), sf::Color::Red), 4 * 15)
        << "drawn in the frame that removed it";
}

TEST_F(FrameRecordTest, AFrameWithoutEventsKeepsTheRecord)
{
    // Held, yet bringing no events: a slow test (under emulation) would otherwise see it repeat.
    input::HeldKey space(XK_space, input::HeldKey::Repeat::Off);
    drainEvents();
    startGame();
    game->lastEvent = sfmlCompat::keyReleased(sf::Keyboard::Key::Space);

    // The stale release is seen again: fire, re-arm, fire.
    game->runFrame();
    game->runFrame();
    EXPECT_EQ(sfmlCompat::kindOf(game->lastEvent), sfmlCompat::EventKind::KeyReleased);
    EXPECT_EQ(game->player.volley.size(), 2u);
}

TEST_F(GameTest, CloseRequestEndsPollingAndTheFrameStillRunsToItsEnd)
{
    input::HeldKey space(XK_space);
    drainEvents();
    // Closing the window takes a while, so the closing frame is long: a resting bullet in the
    // middle of the resting player lands however long it is.
    game.enemy.volley.push_back(
        bulletAt(game.player.square.getPosition() + sf::Vector2f(25.f, 25.f), 0.f));

    input::sendCloseRequest(sfmlCompat::nativeHandle(window));
    input::movePointerInto(sfmlCompat::nativeHandle(window), 123,
                           321); // an event behind the close request

    // Returns once the window is closed, so what follows is what the closing frame did.
    game.run();

    EXPECT_EQ(sfmlCompat::kindOf(game.lastEvent), sfmlCompat::EventKind::Closed)
        << "nothing was taken after the close";
    EXPECT_GT(game.enemy.square.getPosition().x, 375.f) << "the enemy still moved";
    EXPECT_EQ(game.player.volley.size(), 1u) << "the player still fired";
    EXPECT_EQ(game.enemy.hitCount, 1) << "hits were still resolved";
}

class EscapeTest : public GameTest, public ::testing::WithParamInterface<bool>
{
};

INSTANTIATE_TEST_SUITE_P(Keyboard, EscapeTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param)
                         { return std::string(param.param ? "EscapeHeld" : "EscapeUp"); });

TEST_P(EscapeTest, AnyEventTakenWhileEscapeIsHeldCloses)
{
    const bool escapeHeld = GetParam();
    input::movePointerInto(sfmlCompat::nativeHandle(window), 200, 200);
    const auto escape = input::holdIf(escapeHeld, XK_Escape);

    game.runFrame();

    EXPECT_EQ(window.isOpen(), !escapeHeld);
    // With Escape held, the mouse movement ahead of Escape's own key press closed the window.
    EXPECT_EQ(sfmlCompat::kindOf(game.lastEvent), sfmlCompat::EventKind::MouseMoved);
}
} // namespace
