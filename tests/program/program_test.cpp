// The built game as a separate process on the real clock, with nothing preloaded: how it starts,
// that it plays, what it shows without a usable font, and how it ends. These assert what happens,
// never how fast: the play tests on the driven clock pin the speeds.
#include "game_process.h"
#include "held_key.h"
#include "input.h"
#include "label_reader.h"
#include "named_case.h"
#include "pixels.h"
#include "read_file.h"
#include "scene.h"
#include "scratch_directory.h"
#include "screen.h"
#include "virtual_display.h"
#include "wait_for.h"
#include "x_server.h"

#include <SFML/Config.hpp>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// What became of the game and what the test last saw of it, for a wait that failed.
std::string whatHappened(runner::GameProcess& game, const screen::Scene& seen)
{
    std::ostringstream said;
    said << game.report() << "\nlast picture: " << seen;
    return said.str();
}

// Waits for a frame drawn after the one `scene` shows, with both squares in view: the enemy, never
// at rest, is elsewhere in it. `scene` is then that frame.
bool waitForNextFrame(unsigned long window, screen::Scene& scene)
{
    const std::optional<int> enemyX = scene.enemyX;
    return screen::waitToSee(window, scene,
                             [&](const screen::Scene& seen)
                             { return seen.playerX && seen.enemyX && seen.enemyX != enemyX; });
}

int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

enum class Font
{
    Usable,
    Missing,
    Empty,
    Garbage,
    Truncated,
    Directory
};

struct FontCase : NamedCase
{
    Font font;
};

class FontFileTest : public ::testing::TestWithParam<FontCase>
{
protected:
    // The build folder, where the tests run, has the game's usable font.
    const std::string usableFont = os::readFile("arial.ttf");
    os::ScratchDirectory scratch;

    void placeFont(Font font) const
    {
        const fs::path path = fs::path(scratch.path()) / "arial.ttf";
        switch (font)
        {
            case Font::Usable:
                writeFile(path, usableFont);
                break;
            case Font::Missing:
                break;
            case Font::Empty:
                writeFile(path, "");
                break;
            case Font::Garbage:
                writeFile(path, std::string(4096, '\x5a'));
                break;
            case Font::Truncated:
                writeFile(path, usableFont.substr(0, 2048));
                break;
            case Font::Directory:
                fs::create_directory(path);
                break;
        }
    }
};

INSTANTIATE_TEST_SUITE_P(ArialTtf, FontFileTest,
                         ::testing::Values(FontCase{{"Usable"}, Font::Usable},
                                           FontCase{{"Missing"}, Font::Missing},
                                           FontCase{{"Empty"}, Font::Empty},
                                           FontCase{{"Garbage"}, Font::Garbage},
                                           FontCase{{"Truncated"}, Font::Truncated},
                                           FontCase{{"Directory"}, Font::Directory}),
                         CaseName());

TEST_P(FontFileTest, GameRunsWithLabelsOnlyWhenTheFontLoadsAndEndsWithStatusZero)
{
    ASSERT_FALSE(usableFont.empty()) << "the build folder has no arial.ttf";
    const bool usable = GetParam().font == Font::Usable;
    placeFont(GetParam().font);

    runner::GameProcess game(scratch.path());
    const unsigned long window = game.waitForWindow();
    ASSERT_NE(window, 0u) << game.report();

    // Wait for frames with the player's square in them, then look at the labels' places.
    screen::Scene seen;
    ASSERT_TRUE(screen::waitToSee(window, seen,
                                  [](const screen::Scene& scene)
                                  {
                                      return screen::countPixels(scene.image,
                                                                 sf::IntRect({275, 550}, {50, 50}),
                                                                 sf::Color::Green) == 2500;
                                  }))
        << "the player's square never shown: " << whatHappened(game, seen);
    const int greenLabel =
        screen::countPixels(seen.image, screen::playerLabelArea, sf::Color::Green);
    const int blueLabel = screen::countPixels(seen.image, screen::enemyLabelArea, sf::Color::Blue);
    if (usable)
    {
        EXPECT_GT(greenLabel, 20);
        EXPECT_GT(blueLabel, 20);
    }
    else
    {
        EXPECT_EQ(greenLabel, 0);
        EXPECT_EQ(blueLabel, 0);
    }
    EXPECT_TRUE(game.running()) << game.report();

    {
        input::HeldKey escape(XK_Escape);
        int status = -1;
        ASSERT_TRUE(game.waitForExit(status))
            << "still running with Escape held: " << whatHappened(game, seen);
        EXPECT_EQ(status, 0) << game.report();
    }

    // Each label loads its own font, so a bad file is reported twice, by SFML. A GUI program on
    // Windows has no standard error to report it on.
    if (!runner::playsWindowsBuild())
    {
        EXPECT_EQ(occurrences(game.standardError(), "Failed to load font"), usable ? 0 : 2)
            << game.standardError();
        // SFML 3 names the file it could not load, each time.
        if constexpr (SFML_VERSION_MAJOR >= 3)
        {
            EXPECT_EQ(occurrences(game.standardError(), "Provided path: arial.ttf\n"),
                      usable ? 0 : 2)
                << game.standardError();
        }
    }
}

// The game started in an empty scratch folder, with its window on the screen.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = game.waitForWindow();
        ASSERT_NE(window, 0u) << game.report();
    }

    os::ScratchDirectory scratch;
    runner::GameProcess game{scratch.path()};
    unsigned long window = 0;
};

TEST_F(ProgramTest, OnTheRealClockTheEnemySweepsAndTheArrowsSpaceAndEscapeWork)
{
    input::focusWindow(window);

    screen::Scene scene;
    ASSERT_TRUE(screen::waitToSee(
        window, scene, [](const screen::Scene& seen) { return seen.playerX && seen.enemyX; }))
        << "no frame drawn: " << whatHappened(game, scene);
    // The game reads its font from the folder it starts in: the test's, which is empty, or, started
    // through its Start-menu shortcut, the one the shortcut names, where it was installed with it.
    const int greenLabel =
        screen::countPixels(scene.image, screen::playerLabelArea, sf::Color::Green);
    const int blueLabel = screen::countPixels(scene.image, screen::enemyLabelArea, sf::Color::Blue);
    if (runner::startsThroughShortcut())
    {
        EXPECT_GT(greenLabel, 20) << "no label: not started in the shortcut's folder";
        EXPECT_GT(blueLabel, 20) << "no label: not started in the shortcut's folder";
    }
    else
    {
        EXPECT_EQ(greenLabel, 0);
        EXPECT_EQ(blueLabel, 0);
    }
    const std::optional<int> enemyFirstSeenAt = scene.enemyX;
    EXPECT_TRUE(screen::waitToSee(
        window, scene, [&](const screen::Scene& seen) { return seen.enemyX != enemyFirstSeenAt; }))
        << "the enemy stands still: " << whatHappened(game, scene);

    // Space fires from the square's middle, upwards: a bullet in that column higher up in a later
    // frame. The enemy's bullets, which may cross the column, only fall. Fired from where the
    // square starts, at x 275, before it moves: Right held through slow pictures (under
    // emulation) may take it to the edge, past which its bullets come out off the window.
    const int column = 275 + 25;
    {
        input::HeldKey space(XK_space);
        std::vector<int> topsBefore;
        EXPECT_TRUE(screen::waitToSee(window, scene,
                                      [&](const screen::Scene& seen)
                                      {
                                          // Some bullet there now is above some bullet there
                                          // before.
                                          const std::vector<int> tops =
                                              screen::bulletsInColumn(seen, column);
                                          const bool climbed = !tops.empty() &&
                                                               !topsBefore.empty() &&
                                                               tops.front() < topsBefore.back();
                                          topsBefore = tops;
                                          return climbed;
                                      }))
            << "no bullet climbs in the square's middle column, x " << column << ": "
            << whatHappened(game, scene);
    }

    {
        input::HeldKey right(XK_Right);
        EXPECT_TRUE(screen::waitToSee(window, scene,
                                      [](const screen::Scene& seen)
                                      { return seen.playerX && *seen.playerX > 275; }))
            << "Right does not move the square: " << whatHappened(game, scene);
    }
    // Released, the square stops. The frame under way at the release may have read Right before
    // it, and a slow frame (under emulation) is seen in many pictures, so the square's place
    // counts from the first frame after the one in view just after the release; the next frame
    // must keep it.
    scene = screen::lookAt(window);
    ASSERT_TRUE(waitForNextFrame(window, scene))
        << "no later frame with both squares in view: " << whatHappened(game, scene);
    const int restingX = *scene.playerX;
    ASSERT_TRUE(waitForNextFrame(window, scene))
        << "no second frame with both squares in view: " << whatHappened(game, scene);
    EXPECT_EQ(scene.playerX, restingX)
        << "the square moves on without Right: " << whatHappened(game, scene);

    input::HeldKey escape(XK_Escape);
    int status = -1;
    ASSERT_TRUE(game.waitForExit(status))
        << "still running with Escape held: " << whatHappened(game, scene);
    EXPECT_EQ(status, 0) << game.report();
}

// What DISPLAY names when the game starts.
enum class Display
{
    Unset,
    Empty,
    NoServer,
    ServerWithoutOpenGL,
};

struct DisplayCase : NamedCase
{
    Display display;
    const char* said; // the one line on standard error
};

class BadDisplayTest : public ::testing::TestWithParam<DisplayCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    Display, BadDisplayTest,
    ::testing::Values(
        DisplayCase{{"Unset"},
                    Display::Unset,
                    "varnholt: needs an X11 display to open its window, and DISPLAY is not set\n"},
        DisplayCase{{"Empty"},
                    Display::Empty,
                    "varnholt: needs an X11 display to open its window, and DISPLAY is not set\n"},
        DisplayCase{{"NoServer"}, Display::NoServer, nullptr},
        DisplayCase{
            {"ServerWithoutOpenGL"},
            Display::ServerWithoutOpenGL,
            "varnholt: the X display offers no OpenGL (GLX), which the game needs to draw\n"}),
    CaseName());

// A local display number that no server has taken.
std::string unusedDisplay()
{
    for (int number = 900;; ++number)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) &&
            !fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            return "unix:" + std::to_string(number);
}

TEST_P(BadDisplayTest, WithoutAUsableXDisplayItSaysSoAndEndsWithStatusOne)
{
    if (runner::playsWindowsBuild())
        GTEST_SKIP() << "the check of the display is the Linux program's own; under Wine, Wine "
                        "meets the display first, and answers in its own words";
    os::ScratchDirectory scratch;
    runner::GameLaunch launch;
    std::string said = GetParam().said != nullptr ? GetParam().said : "";
    switch (GetParam().display)
    {
        case Display::Unset:
            launch.unset = {"DISPLAY"};
            break;
        case Display::Empty:
            launch.environment = {{"DISPLAY", ""}};
            break;
        case Display::NoServer:
            launch.environment = {{"DISPLAY", unusedDisplay()}};
            said = "varnholt: cannot open the X display \"" + launch.environment[0].second + "\"\n";
            break;
        case Display::ServerWithoutOpenGL:
            launch.environment = {{"DISPLAY", display::startXvfb({"-extension", "GLX"})}};
            break;
    }
    runner::GameProcess game(scratch.path(), runner::gameUnderTest(), launch);

    int status = -1;
    ASSERT_TRUE(game.waitForExit(status)) << game.report();
    EXPECT_EQ(status, 1) << game.report();
    EXPECT_EQ(game.standardError(), said);
}

TEST_F(ProgramTest, CloseRequestEndsTheGameWithStatusZero)
{
    input::sendCloseRequest(window);
    int status = -1;
    ASSERT_TRUE(game.waitForExit(status))
        << "still running after a close request: " << game.report();
    EXPECT_EQ(status, 0) << game.report();
}

// The window is found by its title.
TEST_F(ProgramTest, OpensAn800By600WindowTitledVarnholt)
{
    const screen::WindowState state = screen::windowState(window);
    EXPECT_EQ(state.width, 800);
    EXPECT_EQ(state.height, 600);
}

TEST_F(ProgramTest, HidesTheCursorOverItsWindow)
{
    if (display::onXwayland())
        GTEST_SKIP() << "Xwayland does not let a client move the pointer over the window to look "
                        "at the cursor there";
    // The cursor is hidden just after the window appears.
    const screen::WindowState shown = screen::windowState(window);
    EXPECT_TRUE(os::waitFor(
        [&]
        {
            input::movePointerInto(window, shown.width / 2, shown.height / 2);
            return screen::cursorHidden();
        }))
        << "the cursor shows over the window: " << game.report();
}
} // namespace
