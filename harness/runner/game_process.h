#ifndef VARNHOLT_HARNESS_GAME_PROCESS_H
#define VARNHOLT_HARNESS_GAME_PROCESS_H

#include "game_under_test.h"
#include "scratch_directory.h"

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace runner
{
// What a game process gets besides its working directory.
struct GameLaunch
{
    std::vector<std::pair<std::string, std::string>> environment; // added to the test's own
    std::vector<std::string> unset;                               // taken out of the test's own
    std::vector<std::string> preload; // libraries preloaded into the game, ahead of any other
    int keptDescriptor = -1;          // a descriptor of the test's that stays open in the game
};

// The game started as its own process, in a working directory of the test's choosing, with its
// standard error kept in a file of its own.
class GameProcess
{
public:
    explicit GameProcess(const std::string& workingDirectory,
                         const std::string& executable = gameUnderTest(),
                         const GameLaunch& launch = {});
    ~GameProcess(); // kills the game if it is still running

    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Waits for the game's window to be on the screen; returns its X id, or 0.
    unsigned long waitForWindow();

    // Waits for the process to end; true with its exit status in status when it did.
    bool waitForExit(int& status, std::chrono::milliseconds timeout = std::chrono::seconds(10));

    bool running();

    // The process's resident memory in KiB, from /proc.
    [[nodiscard]] long residentKiB() const;

    // The process's working directory, from /proc; empty once it has ended.
    [[nodiscard]] std::string workingDirectory() const;

    [[nodiscard]] std::string standardError() const;

    // What has become of the game, for a failure message: still running, or the status it ended
    // with or the signal that killed it, and what it wrote on standard error.
    std::string report();

private:
    os::ScratchDirectory logs;
    std::string errorFile;
    pid_t child;
    bool reaped = false;
    int waitStatus = 0;  // as waitpid gave it
    int exitStatus = -1; // as a shell reports it: 128 + the signal for a killed process
};
} // namespace runner

#endif
