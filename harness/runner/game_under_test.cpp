#include "game_under_test.h"

#include <cstdlib>

namespace runner
{
std::string gameUnderTest()
{
    const char* other = std::getenv("VARNHOLT_TEST_GAME");
    return other != nullptr && *other != 0 ? other : VARNHOLT_EXECUTABLE;
}

bool playsWindowsBuild()
{
    const std::string game = gameUnderTest();
    return game.size() > 4 && game.compare(game.size() - 4, 4, ".exe") == 0;
}

std::string gameLauncher()
{
    const char* launcher = std::getenv("VARNHOLT_TEST_LAUNCHER");
    return launcher != nullptr ? launcher : VARNHOLT_EMULATOR;
}
} // namespace runner
