/*
 * Decides which game the tests start and through which launcher: environment variables come first,
 * the values compiled in are the fallback. The questions about the kind of build are answered from
 * the chosen path alone.
 */
#include "game_under_test.h"

#include <cstdlib>

namespace runner
{
std::string gameUnderTest()
{
    const char* other = std::getenv("VARNHOLT_TEST_GAME");
    return other != nullptr && *other != 0 ? other : VARNHOLT_EXECUTABLE;
}

bool playsBuild()
{
    return gameUnderTest() == VARNHOLT_EXECUTABLE;
}

namespace
{
bool gameEndsWith(const std::string& suffix)
{
    const std::string game = gameUnderTest();
    // A path that is nothing but the suffix does not count: "game.exe" matches ".exe", while
    // ".exe" alone does not.
    return game.size() > suffix.size() &&
           game.compare(game.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

bool playsWindowsBuild()
{
    return gameEndsWith(".exe") || startsThroughShortcut();
}

bool startsThroughShortcut()
{
    return gameEndsWith(".lnk");
}

std::string gameLauncher()
{
    const char* launcher = std::getenv("VARNHOLT_TEST_LAUNCHER");
    return launcher != nullptr ? launcher : VARNHOLT_EMULATOR;
}
} // namespace runner
