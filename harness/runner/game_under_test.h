#ifndef VARNHOLT_HARNESS_GAME_UNDER_TEST_H
#define VARNHOLT_HARNESS_GAME_UNDER_TEST_H

#include <string>

namespace runner
{
// The title of the game's window, by which the tests find it: their own statement.
inline constexpr const char* windowTitle = "Varnholt";

// Which game the tests start, and how, as the environment says.

// The game built with the tests, or the one VARNHOLT_TEST_GAME names instead (the Windows build's
// varnholt.exe, say, which was not built with them, or the installed game's Start-menu shortcut).
std::string gameUnderTest();

// Whether that game is the one built with the tests, whose install they can make and start.
bool playsBuild();

// Whether that game is the Windows build, started through Wine: its .exe or a shortcut to it.
bool playsWindowsBuild();

// Whether the game starts through a Windows shortcut (.lnk), as a player's Start menu starts it:
// in the shortcut's working folder, not the test's.
bool startsThroughShortcut();

// The command that starts the game, such as "wine", from VARNHOLT_TEST_LAUNCHER; unset, the
// emulator of a cross-built game (QEMU), else empty, for a game started directly.
std::string gameLauncher();
} // namespace runner

#endif
