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
// Only SFML sees this time: calls to clock_gettime made from SFML's system library, or from the
// game's program itself when SFML is linked into it, which is where sf::Clock reads the time.
// The OpenGL driver's threads and everything else keep the real clock.
#include "driven_clock_protocol.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

namespace
{
using ClockGetTime = int (*)(clockid_t, timespec*);
using SwapBuffers = void (*)(Display*, GLXDrawable);

template <typename Function> Function realFunction(const char* name)
{
    // dlsym hands back a plain object pointer; POSIX makes it callable.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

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

class DrivenClock
{
public:
    DrivenClock()
    {
        const char* named = std::getenv("VARNHOLT_DRIVEN_CLOCK");
        if (named == nullptr)
            return;
        socket = std::atoi(named);
        timespec start{};
        realClockGetTime(CLOCK_MONOTONIC, &start);
        now = std::int64_t{start.tv_sec} * 1'000'000'000 + start.tv_nsec;
    }

    [[nodiscard]] bool driven() const { return socket >= 0; }

    // What SFML's clock reads.
    [[nodiscard]] timespec time() const
    {
        const std::int64_t nanoseconds = now.load();
        timespec value{};
        value.tv_sec = static_cast<time_t>(nanoseconds / 1'000'000'000);
        value.tv_nsec = static_cast<long>(nanoseconds % 1'000'000'000);
        return value;
    }

    // A frame is on the server: perhaps hold until the test starts the next run, then move the
    // time on by the next frame's step.
    void framePresented(Display* display)
    {
        ++frames;
        if (--framesLeft == 0)
        {
            const FrameReport report{frames};
            FrameCommand command{};
            if (!sendAll(socket, &report, sizeof report) ||
                !receiveAll(socket, &command, sizeof command))
            {
                // The test is gone: run on freely, a step at a time, until something ends us.
                command = FrameCommand{~std::uint64_t{0}, step};
            }
            framesLeft = command.frames;
            step = command.stepNanoseconds;
            // Whatever the test did to the server while the game was held (keys, a close
            // request) reaches the game's queue before the game polls again.
            XSync(display, False);
        }
        now += step;
    }

    const ClockGetTime realClockGetTime = realFunction<ClockGetTime>("clock_gettime");
    const SwapBuffers realSwapBuffers = realFunction<SwapBuffers>("glXSwapBuffers");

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
} // namespace

// Named as in <time.h> and <GL/glx.h>: these take the place of the C library's and the OpenGL
// driver's functions in the game.
// glibc declares it with reserved names for its parameters.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int clock_gettime(clockid_t id, timespec* value)
{
    DrivenClock& clock = drivenClock();
    if (clock.driven() && id == CLOCK_MONOTONIC)
    {
        static const ClockReaders readers;
        if (readers.contain(__builtin_return_address(0)))
        {
            *value = clock.time();
            return 0;
        }
    }
    return clock.realClockGetTime(id, value);
}

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    DrivenClock& clock = drivenClock();
    clock.realSwapBuffers(dpy, drawable);
    if (clock.driven())
    {
        // The frame is on the server before the test looks at it.
        XSync(dpy, False);
        clock.framePresented(dpy);
    }
}

// SFML 2.6 reaches the driver through pointers that it asks for by name, from a libGL it opens
// itself, past the functions above. Asked to open libGL, the game gets this library, which
// depends on libGL: it hands out its own swap, and its own lookups, which do the same.
extern "C" __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name)
{
    using GetProcAddress = __GLXextFuncPtr (*)(const GLubyte*);
    static const auto real = realFunction<GetProcAddress>("glXGetProcAddressARB");
    const char* const named = reinterpret_cast<const char*>(name);
    if (std::strcmp(named, "glXSwapBuffers") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&glXSwapBuffers);
    if (std::strcmp(named, "glXGetProcAddressARB") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&glXGetProcAddressARB);
    if (std::strcmp(named, "glXGetProcAddress") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&glXGetProcAddress);
    return real(name);
}

extern "C" __GLXextFuncPtr glXGetProcAddress(const GLubyte* name)
{
    return glXGetProcAddressARB(name);
}

extern "C" void* dlopen(const char* file, int mode)
{
    using Open = void* (*)(const char*, int);
    static const auto real = realFunction<Open>("dlopen");
    if (file != nullptr && drivenClock().driven() &&
        (std::strcmp(file, "libGL.so.1") == 0 || std::strcmp(file, "libGL.so") == 0))
    {
        static const char anchor = 0;
        Dl_info self{};
        if (dladdr(&anchor, &self) != 0 && self.dli_fname != nullptr)
            return real(self.dli_fname, mode);
    }
    return real(file, mode);
}
