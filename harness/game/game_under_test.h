#ifndef VARNHOLT_TESTS_GAME_UNDER_TEST_H
#define VARNHOLT_TESTS_GAME_UNDER_TEST_H

#include <string>

// Which game the tests start, and how, as the environment says.

// The one built with the tests, or the one VARNHOLT_TEST_GAME names (the Windows build, say).
std::string builtGame();

// Whether that game is the Windows build, started through Wine.
bool playsWindowsBuild();

// The command that starts the game, such as "wine", from VARNHOLT_TEST_LAUNCHER; unset, the
// emulator of a cross-built game (QEMU for arm64), else empty, for a game started directly.
std::string gameLauncher();

#endif
