// The built game as a separate process on the real clock, with nothing preloaded: how it starts,
// that it plays, what it shows without a usable font, and how it ends. These assert what happens,
// never how fast: the play tests on the driven clock pin the speeds.
#include "file_descriptor.h"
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
#include <fcntl.h>
#include <sys/file.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Waits for a frame with the player's square whole in its starting place, which the game draws
// from its first frame on; `seen` is then that frame.
bool waitForTheStartingSquare(unsigned long window, screen::Scene& seen)
{
    return screen::waitToSee(window, seen,
                             [](const screen::Scene& scene)
                             {
                                 return screen::countPixels(scene.image,
                                                            sf::IntRect({275, 550}, {50, 50}),
                                                            sf::Color::Green) == 2500;
                             });
}

// Pixels of each label's colour in its area: a few score digits, or none for a blank label.
struct LabelPixels
{
    int green;
    int blue;

    explicit LabelPixels(const sf::Image& image) :
    green(screen::countPixels(image, screen::playerLabelArea, sf::Color::Green)),
    blue(screen::countPixels(image, screen::enemyLabelArea, sf::Color::Blue))
    {
    }
};

// Holds Escape, which quits when the game takes an event while it is down (its own key press is
// one), and expects the game to end with status 0.
void quitWithEscape(runner::GameProcess& game, const screen::Scene& seen)
{
    input::HeldKey escape(XK_Escape);
    int status = -1;
    ASSERT_TRUE(game.waitForExit(status))
        << "still running with Escape held: " << whatHappened(game, seen);
    EXPECT_EQ(status, 0) << game.report();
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
    ASSERT_TRUE(waitForTheStartingSquare(window, seen))
        << "the player's square never shown: " << whatHappened(game, seen);
    const LabelPixels labels(seen.image);
    if (usable)
    {
        EXPECT_GT(labels.green, 20);
        EXPECT_GT(labels.blue, 20);
    }
    else
    {
        EXPECT_EQ(labels.green, 0);
        EXPECT_EQ(labels.blue, 0);
    }
    EXPECT_TRUE(game.running()) << game.report();
    quitWithEscape(game, seen);

    // Each label loads its own font, so a bad file is reported twice, by SFML. A GUI program on
    // Windows has no standard error to report it on.
    if (!runner::playsWindowsBuild())
    {
        EXPECT_EQ(occurrences(game.standardError(), "Failed to load font"), usable ? 0 : 2)
            << game.standardError();
        // SFML's words when the driver could not give the window the context it asked for.
        EXPECT_EQ(occurrences(game.standardError(), "does not fully meet the settings"), 0)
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
// This build installed as a player's system has it (`cmake --install`), in a scratch folder of the
// test's own: under a prefix there, or staged with DESTDIR there under the build's prefix, as a
// package is made.
enum class Staging
{
    Prefix,
    Destdir
};

class ScratchInstall
{
public:
    explicit ScratchInstall(Staging staging)
    {
        const std::string top = scratch.path() + "/install";
        std::string install = staging == Staging::Destdir ? "DESTDIR=" + quoted(top) + " " : "";
        install += quoted(VARNHOLT_CMAKE) + " --install " + quoted(VARNHOLT_BUILD_FOLDER);
        if (staging == Staging::Prefix)
            install += " --prefix " + quoted(top);
        const std::string log = scratch.path() + "/install.log";
        install += " >" + quoted(log) + " 2>&1";
        installed = staging == Staging::Prefix
                        ? fs::path(top)
                        : fs::path(top) / fs::path(VARNHOLT_INSTALL_PREFIX).relative_path();

        // Every install writes its manifest into the build folder: one at a time.
        const os::FileDescriptor lock(open(VARNHOLT_BUILD_FOLDER "/scratch-install.lock",
                                           O_RDWR | O_CREAT | O_CLOEXEC, 0644));
        if (lock.get() < 0 || flock(lock.get(), LOCK_EX) != 0)
            failed = "cannot lock " VARNHOLT_BUILD_FOLDER "/scratch-install.lock";
        else if (std::system(install.c_str()) != 0)
            failed = install + " failed:\n" + os::readFile(log);
    }

    [[nodiscard]] fs::path command() const
    {
        return installed / VARNHOLT_INSTALL_BINDIR / "varnholt";
    }
    [[nodiscard]] fs::path program() const
    {
        return installed / VARNHOLT_INSTALL_PROGRAMDIR / "varnholt";
    }
    [[nodiscard]] fs::path dataFolder() const { return installed / VARNHOLT_INSTALL_DATADIR; }

    // What went wrong, when the install failed; empty when it worked.
    [[nodiscard]] const std::string& failure() const { return failed; }

private:
    static std::string quoted(const std::string& word)
    {
        std::string quoted = "'";
        for (const char letter : word)
            quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
        return quoted + "'";
    }

    os::ScratchDirectory scratch;
    fs::path installed;
    std::string failed;
};

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::transform(
        fs::directory_iterator(folder), fs::directory_iterator(), std::back_inserter(names),
        [](const fs::directory_entry& entry) { return entry.path().filename().string(); });
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the installed game can be started here as a player starts it: the command is a shell
// script of the Linux install, which starts the program itself, with no launcher.
std::optional<std::string> whyTheInstallCannotStartHere()
{
    if (!runner::playsBuild())
        return "the tests play another game than the build they install";
    if (!runner::gameLauncher().empty())
        return "the installed command starts the program itself, which runs here only through "
               "its launcher, " +
               runner::gameLauncher();
    return std::nullopt;
}

// How the player starts the installed game, in a folder that has arial.ttf or not, and where the
// game must run, with labels or without.
enum class Start
{
    Command,
    Program
};

enum class Folder
{
    Empty,
    WithItsOwnFont
};

enum class RunsIn
{
    DataFolder,
    TypedInFolder
};

struct InstalledCase : NamedCase
{
    Start start;
    bool dataFolderInstalled; // false: a broken install
    Folder folder;
    RunsIn runsIn;
    bool labelsDrawn;
};

class InstalledGameTest : public ::testing::TestWithParam<InstalledCase>
{
};

INSTANTIATE_TEST_SUITE_P(Installed, InstalledGameTest,
                         ::testing::Values(InstalledCase{{"CommandInAnEmptyFolder"},
                                                         Start::Command,
                                                         true,
                                                         Folder::Empty,
                                                         RunsIn::DataFolder,
                                                         true},
                                           InstalledCase{{"CommandInAFolderWithItsOwnFont"},
                                                         Start::Command,
                                                         true,
                                                         Folder::WithItsOwnFont,
                                                         RunsIn::TypedInFolder,
                                                         true},
                                           InstalledCase{{"CommandOfAnInstallWithoutItsDataFolder"},
                                                         Start::Command,
                                                         false,
                                                         Folder::Empty,
                                                         RunsIn::TypedInFolder,
                                                         false},
                                           InstalledCase{{"ProgramItselfInAnEmptyFolder"},
                                                         Start::Program,
                                                         true,
                                                         Folder::Empty,
                                                         RunsIn::TypedInFolder,
                                                         false}),
                         CaseName());

TEST_P(InstalledGameTest, RunsInTheFolderOfItsFontAndLeavesThePlayersFolderAsItWas)
{
    if (const std::optional<std::string> why = whyTheInstallCannotStartHere())
        GTEST_SKIP() << *why;
    const InstalledCase& row = GetParam();
    const ScratchInstall install(Staging::Prefix);
    ASSERT_EQ(install.failure(), "");
    if (!row.dataFolderInstalled)
        fs::remove_all(install.dataFolder());
    // The player's folder; their own font is the build folder's, where the tests run.
    const os::ScratchDirectory typedIn;
    if (row.folder == Folder::WithItsOwnFont)
        fs::copy_file("arial.ttf", fs::path(typedIn.path()) / "arial.ttf");
    const std::vector<std::string> namesBefore = namesIn(typedIn.path());

    runner::GameProcess game(
        typedIn.path(),
        (row.start == Start::Command ? install.command() : install.program()).string());
    const unsigned long window = game.waitForWindow();
    ASSERT_NE(window, 0u) << game.report();
    screen::Scene seen;
    ASSERT_TRUE(waitForTheStartingSquare(window, seen))
        << "the player's square never shown: " << whatHappened(game, seen);

    const fs::path expected =
        row.runsIn == RunsIn::DataFolder ? install.dataFolder() : fs::path(typedIn.path());
    EXPECT_EQ(fs::path(game.workingDirectory()), fs::canonical(expected));
    const LabelPixels labels(seen.image);
    if (row.labelsDrawn)
    {
        EXPECT_GT(labels.green, 20) << whatHappened(game, seen);
        EXPECT_GT(labels.blue, 20) << whatHappened(game, seen);
    }
    else
    {
        EXPECT_EQ(labels.green, 0);
        EXPECT_EQ(labels.blue, 0);
    }
    quitWithEscape(game, seen);
    // The command passes the game's standard error through: SFML's two messages for a blank pair.
    EXPECT_EQ(occurrences(game.standardError(), "Failed to load font"), row.labelsDrawn ? 0 : 2)
        << game.standardError();
    EXPECT_EQ(namesIn(typedIn.path()), namesBefore);
}

// Staged with DESTDIR, as a package is made, the command finds its data folder from its own place,
// not from the prefix it was built for. (The font there links to the system's, from where the
// package will put it, so the labels are not asked for.)
TEST(StagedInstallTest, TheCommandStartsTheGameInTheStagedDataFolder)
{
    if (const std::optional<std::string> why = whyTheInstallCannotStartHere())
        GTEST_SKIP() << *why;
    const ScratchInstall install(Staging::Destdir);
    ASSERT_EQ(install.failure(), "");
    const os::ScratchDirectory typedIn;

    runner::GameProcess game(typedIn.path(), install.command().string());
    const unsigned long window = game.waitForWindow();
    ASSERT_NE(window, 0u) << game.report();
    EXPECT_EQ(fs::path(game.workingDirectory()), fs::canonical(install.dataFolder()));
    quitWithEscape(game, screen::lookAt(window));
    EXPECT_TRUE(namesIn(typedIn.path()).empty());
}
} // namespace
