#ifndef VARNHOLT_HARNESS_DRIVEN_GAME_H
#define VARNHOLT_HARNESS_DRIVEN_GAME_H

#include "file_descriptor.h"
#include "game_process.h"
#include "game_under_test.h"

#include <SFML/System/Time.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace runner
{
// An OpenGL context the game asked GLX for.
struct ContextRequest
{
    std::string call;            // "glXCreateContext" or "glXCreateContextAttribsARB"
    bool made;                   // whether the driver gave it
    std::vector<int> attributes; // name, value, name, value..., without the list's closing 0
};

// The built game on a clock the test drives: the driven clock (driven_clock.cpp) is preloaded
// into the unmodified game, SFML's time moves only by the frame times the test chooses, and the
// game holds after each run of frames until the test starts the next. Between runs the test can
// press keys and look at the window, and it knows which frame it sees: the game's frame clock has
// moved by exactly the frame times given, and its events and key state are those the test left on
// the server before the run.
class DrivenGame
{
public:
    // The frame time when a test names none: 10 ms, so that every speed is a whole or half number
    // of pixels a frame.
    static const sf::Time frameTime;

    // The driven clock's library, which the game is started with preloaded.
    static std::string library();

    // Starts the game (or another program of the build that opens a window of the game's title)
    // in the directory, with these variables added to its environment, and waits until it holds
    // after its first frame, whose frame time is zero: its clocks have not moved since the game
    // was built.
    explicit DrivenGame(const std::string& workingDirectory,
                        const std::vector<std::pair<std::string, std::string>>& environment = {},
                        const std::string& executable = gameUnderTest());

    DrivenGame(const DrivenGame&) = delete;
    DrivenGame& operator=(const DrivenGame&) = delete;

    // Lets the game run this many more frames, each with this frame time, and waits until it
    // presents the last of them and holds. False when the game ended instead; an exception, which
    // says what became of the game, when it neither ended nor presented that frame in time.
    bool advanceFrames(std::uint64_t frames = 1, sf::Time each = frameTime);

    // Frames presented so far; the game holds after this one.
    [[nodiscard]] std::uint64_t frame() const;

    // The game's heap in use when it presented that frame: what its own code has allocated, and
    // the libraries on its thread (not the OpenGL driver's threads).
    [[nodiscard]] std::uint64_t heapBytes() const;

    // The game's window on the screen.
    [[nodiscard]] unsigned long window() const;

    // The OpenGL contexts the game has asked for so far, in order (SFML makes a hidden one of its
    // own first, and may try again with other settings), as the driven clock saw the calls.
    [[nodiscard]] const std::vector<ContextRequest>& contextRequests() const;

    // Which of them made the context that was current when the game presented its first frame.
    [[nodiscard]] std::optional<std::size_t> contextOfFirstFrame() const;

    // That context's GL_RENDERER: which OpenGL driver draws the game, by its own name.
    [[nodiscard]] const std::string& renderer() const;

    GameProcess& process();

private:
    bool awaitReport(std::uint64_t expected);

    // Declared in this order so that the game is killed first, before it could run on freely
    // once the socket closes; both go on every path, a constructor that throws included.
    os::FileDescriptor socket;
    std::unique_ptr<GameProcess> game;
    std::uint64_t presented = 0;
    std::uint64_t heap = 0;
    unsigned long gameWindow = 0;
    std::vector<ContextRequest> contexts;
    std::optional<std::size_t> firstFrameContext;
    std::string drawnBy;
};
} // namespace runner

#endif
