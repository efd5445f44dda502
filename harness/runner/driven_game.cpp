/*
 * Launches the game with the driven clock preloaded and plays the test's end of the socket between
 * them. The constructor takes the report of frame 1; after that each run is one FrameCommand sent
 * and one FrameReport awaited, so a live game stands held between calls. Each report refreshes the
 * members that the accessors return, so their answers describe the last reported frame.
 */
#include "driven_game.h"

#include "driven_clock_protocol.h"
#include "game_under_test.h"
#include "screen.h"
#include "wait_for.h"
#include "x_server.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace runner
{
namespace
{
std::vector<ContextRequest> requestsIn(const preload::ContextRequests& seen)
{
    std::vector<ContextRequest> requests;
    // The count runs on past the array: after 10 requests, only the first 8 are here to convert.
    for (std::uint32_t i = 0; i < std::min(seen.count, preload::ContextRequests::maxRequests); ++i)
    {
        const preload::ContextRequest& request = seen.requests[i];
        // The count is of the whole list, but the array holds its first 32 numbers: a list of 40
        // gives 32.
        const std::uint32_t kept =
            std::min(request.attributeCount, preload::ContextRequest::maxAttributes);
        requests.push_back(
            {request.call == preload::ContextCall::createContext ? "glXCreateContext"
                                                                 : "glXCreateContextAttribsARB",
             request.made != 0, std::vector<int>(request.attributes, request.attributes + kept)});
    }
    return requests;
}

// Long enough for a first frame under the sanitizers on a busy machine (times timeFactor()); a
// game that takes longer has hung.
constexpr int reportTimeoutMilliseconds = 60'000;
} // namespace

const sf::Time DrivenGame::frameTime = sf::milliseconds(10);

std::string DrivenGame::library()
{
    return VARNHOLT_DRIVEN_CLOCK;
}

DrivenGame::DrivenGame(const std::string& workingDirectory,
                       const std::vector<std::pair<std::string, std::string>>& environment,
                       const std::string& executable)
{
    int ends[2];
    // Close-on-exec keeps the test's end out of the game, which would otherwise never see the
    // stream end when the test goes away.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("cannot make a socket pair for the driven clock");
    socket = os::FileDescriptor(ends[0]);
    os::FileDescriptor gameEnd(ends[1]); // the game's own copy is all it needs

    GameLaunch launch;
    launch.preload = {library()};
    launch.environment = {{"VARNHOLT_DRIVEN_CLOCK", std::to_string(gameEnd.get())}};
    launch.environment.insert(launch.environment.end(), environment.begin(), environment.end());
    launch.keptDescriptor = gameEnd.get();
    game = std::make_unique<GameProcess>(workingDirectory, executable, launch);
    // While the test held a copy of this end, the game's exit would not end the stream, and
    // awaitReport would sit out its timeout.
    gameEnd.reset();

    // The clock holds after the first frame unasked, so no command precedes this report.
    if (!awaitReport(1))
        throw std::runtime_error("the game did not present its first frame: " + game->report());
    gameWindow = screen::findWindow(windowTitle);
    if (gameWindow == 0)
        throw std::runtime_error("the game presented a frame but has no window");
}

// At least one frame must be asked for: the clock counts down before it compares with 0. False
// means the game has gone.
bool DrivenGame::advanceFrames(std::uint64_t frames, sf::Time each)
{
    // 10 ms is 10,000 microseconds, sent as 10,000,000 nanoseconds.
    const preload::FrameCommand command{frames, std::int64_t{each.asMicroseconds()} * 1000};
    // The key presses and other requests of the test are on the server before the game goes on.
    display::sync();
    if (!preload::sendAll(socket.get(), &command, sizeof command))
        return false;
    return awaitReport(presented + frames);
}

bool DrivenGame::awaitReport(std::uint64_t expected)
{
    pollfd ready{socket.get(), POLLIN, 0};
    int polled = 0;
    // The end of the stream also wakes poll, and receiveAll then returns false. An interrupted
    // wait starts again with the full timeout.
    do
        polled = poll(&ready, 1, reportTimeoutMilliseconds * os::timeFactor());
    while (polled < 0 && errno == EINTR);
    if (polled == 0)
        throw std::runtime_error("the game did not present frame " + std::to_string(expected) +
                                 " in time: " + game->report());

    preload::FrameReport report{};
    if (!preload::receiveAll(socket.get(), &report, sizeof report))
        return false;
    if (report.frame != expected)
        throw std::runtime_error("the game presented frame " + std::to_string(report.frame) +
                                 " where frame " + std::to_string(expected) + " was due");
    presented = report.frame;
    heap = report.heapBytes;
    contexts = requestsIn(report.contexts);
    firstFrameContext.reset();
    if (report.contexts.currentAtFirstFrame != preload::ContextRequests::noneCurrent)
        firstFrameContext = static_cast<std::size_t>(report.contexts.currentAtFirstFrame);
    const char* const named = report.contexts.rendererAtFirstFrame;
    // The search is bounded by the array, so a name without a 0 is still read within it.
    drawnBy.assign(named,
                   std::find(named, named + sizeof report.contexts.rendererAtFirstFrame, '\0'));
    return true;
}

std::uint64_t DrivenGame::frame() const
{
    return presented;
}

std::uint64_t DrivenGame::heapBytes() const
{
    return heap;
}

unsigned long DrivenGame::window() const
{
    return gameWindow;
}

const std::vector<ContextRequest>& DrivenGame::contextRequests() const
{
    return contexts;
}

const std::string& DrivenGame::renderer() const
{
    return drawnBy;
}

std::optional<std::size_t> DrivenGame::contextOfFirstFrame() const
{
    return firstFrameContext;
}

GameProcess& DrivenGame::process()
{
    return *game;
}
} // namespace runner
