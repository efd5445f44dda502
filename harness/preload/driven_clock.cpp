// The game's time in a test's hands, for the unmodified game: preloaded (LD_PRELOAD), this library
// answers SFML's clock with a time that stands still between frames and moves, when a frame is
// presented, by a step the test chose. After a frame it can also hold the game, before the game
// takes its next events, until the test lets it run more frames. So a test can press keys, look
// at the window and know exactly which frame it sees.
//
// VARNHOLT_DRIVEN_CLOCK names a stream socket inherited from the test (DrivenGame, in
// driven_game.h). After each run of frames the library writes the number of the frame just
// presented, as a FrameReport, and reads a FrameCommand that starts the next run. A game started
// without the variable runs on the real clock as if nothing were preloaded.
//
// Only SFML sees this time: the readings made from SFML's system library, or from the game's
// program itself (SFML linked into it, or sf::Clock's inline code), which is where sf::Clock reads
// the time. SFML 2's clock reads clock_gettime; SFML 3's reads std::chrono::steady_clock::now().
// The OpenGL driver's threads and everything else keep the real clock.
#include "driven_clock_protocol.h"
#include "glx_hook.h"
#include "next_definition.h"

#include <X11/Xlib.h>

#include <link.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <utility>
#include <vector>

namespace
{
using ClockGetTime = int (*)(clockid_t, timespec*);

// The address ranges of the code that asks for SFML's time.
class ClockReaders
{
public:
    ClockReaders() { dl_iterate_phdr(&ClockReaders::add, this); }

    [[nodiscard]] bool contain(const void* address) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        return std::any_of(ranges.begin(), ranges.end(),
                           [at](const auto& range)
                           { return at >= range.first && at < range.second; });
    }

private:
    static int add(dl_phdr_info* info, std::size_t /*size*/, void* data)
    {
        auto& readers = *static_cast<ClockReaders*>(data);
        // The first object is the program itself; the others are named by their paths.
        const bool program = readers.objects++ == 0;
        const bool sfmlSystem =
            info->dlpi_name != nullptr && std::strstr(info->dlpi_name, "libsfml-system") != nullptr;
        if (program || sfmlSystem)
        {
            for (int i = 0; i < info->dlpi_phnum; ++i)
            {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0)
                {
                    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                    readers.ranges.emplace_back(begin, begin + segment.p_memsz);
                }
            }
        }
        return 0;
    }

    int objects = 0;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges;
};

// The socket's descriptor, a whole non-negative number; anything else is the test's mistake,
// which must not quietly become descriptor 0, the game's standard input.
int descriptorNamed(const char* text)
{
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value < 0 || value > INT_MAX)
    {
        std::fprintf(stderr,
                     "driven clock: VARNHOLT_DRIVEN_CLOCK must name a socket descriptor, "
                     "not \"%s\"\n",
                     text);
        std::_Exit(125);
    }
    return static_cast<int>(value);
}

class DrivenClock
{
public:
    DrivenClock()
    {
        const char* named = std::getenv("VARNHOLT_DRIVEN_CLOCK");
        if (named == nullptr)
            return;
        socket = descriptorNamed(named);
        timespec start{};
        realClockGetTime(CLOCK_MONOTONIC, &start);
        now = std::int64_t{start.tv_sec} * 1'000'000'000 + start.tv_nsec;
    }

    [[nodiscard]] bool driven() const { return socket >= 0; }

    // What SFML's clock reads: nanoseconds on the monotonic clock (SFML 3), or the same as a
    // timespec (SFML 2).
    [[nodiscard]] std::int64_t nanoseconds() const { return now.load(); }

    [[nodiscard]] timespec time() const
    {
        const std::int64_t reading = now.load();
        timespec value{};
        value.tv_sec = static_cast<time_t>(reading / 1'000'000'000);
        value.tv_nsec = static_cast<long>(reading % 1'000'000'000);
        return value;
    }

    // A frame is on the server: perhaps hold until the test starts the next run, then move the
    // time on by the next frame's step.
    void framePresented(Display* display)
    {
        ++frames;
        if (--framesLeft == 0)
        {
            const struct mallinfo2 heap = mallinfo2();
            const preload::FrameReport report{frames, heap.uordblks + heap.hblkhd,
                                              preload::contextRequests()};
            preload::FrameCommand command{};
            if (!preload::sendAll(socket, &report, sizeof report) ||
                !preload::receiveAll(socket, &command, sizeof command))
            {
                // The test is gone: run on freely, a step at a time, until something ends us.
                command = preload::FrameCommand{~std::uint64_t{0}, step};
            }
            framesLeft = command.frames;
            step = command.stepNanoseconds;
            // Whatever the test did to the server while the game was held (keys, a close
            // request) reaches the game's queue before the game polls again.
            XSync(display, False);
        }
        now += step;
    }

    const ClockGetTime realClockGetTime = preload::nextDefinition<ClockGetTime>("clock_gettime");

private:
    int socket = -1;
    std::atomic<std::int64_t> now{0};
    std::uint64_t frames = 0;
    std::uint64_t framesLeft = 1; // hold after the first frame
    std::int64_t step = 0;
};

DrivenClock& drivenClock()
{
    static DrivenClock clock;
    return clock;
}

// Whether a reading of the clock from this address is SFML's, which the driven clock answers.
bool readsSfmlTime(const void* caller)
{
    if (!drivenClock().driven())
        return false;
    // Never destroyed: the driver's threads may read the clock while the process exits.
    alignas(ClockReaders) static unsigned char storage[sizeof(ClockReaders)];
    static const ClockReaders& readers = *new (storage) ClockReaders;
    return readers.contain(caller);
}

using SteadyTime = std::chrono::steady_clock::time_point;
using SteadyClockNow = SteadyTime (*)() noexcept;

// libstdc++'s name for std::chrono::steady_clock::now().
constexpr const char* steadyClockNowSymbol = "_ZNSt6chrono3_V212steady_clock3nowEv";
} // namespace

// Named as in <time.h>: it takes the place of the C library's function in the game.
// glibc declares it with reserved names for its parameters.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int clock_gettime(clockid_t id, timespec* value)
{
    DrivenClock& clock = drivenClock();
    if (id == CLOCK_MONOTONIC && readsSfmlTime(__builtin_return_address(0)))
    {
        *value = clock.time();
        return 0;
    }
    return clock.realClockGetTime(id, value);
}

// SFML 3's clock: it takes the place of libstdc++'s std::chrono::steady_clock::now() in the game,
// under the symbol's own name, since a definition in namespace std could not be written.
SteadyTime drivenSteadyClockNow() noexcept __asm__("_ZNSt6chrono3_V212steady_clock3nowEv");
SteadyTime drivenSteadyClockNow() noexcept
{
    if (readsSfmlTime(__builtin_return_address(0)))
        return SteadyTime(std::chrono::nanoseconds(drivenClock().nanoseconds()));
    static const auto real = preload::nextDefinition<SteadyClockNow>(steadyClockNowSymbol);
    return real();
}

void preload::framePresented(Display* display)
{
    DrivenClock& clock = drivenClock();
    if (clock.driven())
    {
        // The frame is on the server before the test looks at it.
        XSync(display, False);
        clock.framePresented(display);
    }
}
