// The play tests' driven clock itself: a mistake in how a test names its socket stops the game
// with a clear message, rather than making it talk to whatever descriptor the number becomes.
#include "driven_game.h"
#include "game_process.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class MalformedSocketTest : public ::testing::TestWithParam<const char*>
{
};

INSTANTIATE_TEST_SUITE_P(DrivenClock, MalformedSocketTest,
                         ::testing::Values("", "socket", "-1", "7x", "99999999999"));

TEST_P(MalformedSocketTest, StopsTheGameWithAClearMessage)
{
    os::ScratchDirectory scratch;
    runner::GameLaunch launch;
    launch.preload = {runner::DrivenGame::library()};
    launch.environment = {{"VARNHOLT_DRIVEN_CLOCK", GetParam()}};
    runner::GameProcess game(scratch.path(), runner::gameUnderTest(), launch);

    int status = -1;
    ASSERT_TRUE(game.waitForExit(status));
    EXPECT_EQ(status, 125);
    EXPECT_EQ(game.standardError(),
              "driven clock: VARNHOLT_DRIVEN_CLOCK must name a socket descriptor, not \"" +
                  std::string(GetParam()) + "\"\n");
}
} // namespace
