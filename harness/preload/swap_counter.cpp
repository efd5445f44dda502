// Counts the frames a program presents, without changing the program: preloaded (LD_PRELOAD)
// into the game or the bare loop, it sees each swap through the GLX hook, and when the program
// ends it writes what it saw to the file that VARNHOLT_SWAP_LOG names, as "key value" lines.
#include "glx_hook.h"
#include "process_status.h"

#include <sys/resource.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace
{
double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// User and system time of the whole process, the driver's rendering threads included.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t)
    { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long peakResidentKiB()
{
    return os::statusKiB("self", "VmHWM");
}

struct Swaps
{
    long frames = 0;
    double first = 0.0;
    double last = 0.0;
    double cpuAtFirst = 0.0;
    double cpuAtLast = 0.0;

    // Written when the program ends, as its static objects are destroyed.
    ~Swaps()
    {
        const char* path = std::getenv("VARNHOLT_SWAP_LOG");
        if (path == nullptr)
            return;
        std::ofstream log(path);
        log.precision(9);
        log << "frames " << frames << "\nfirst_swap " << first << "\nlast_swap " << last
            << "\ncpu_at_first_swap " << cpuAtFirst << "\ncpu_at_last_swap " << cpuAtLast
            << "\npeak_resident_kib " << peakResidentKiB() << '\n';
    }
} swaps;
} // namespace

void preload::framePresented(Display* /*display*/)
{
    swaps.last = monotonicSeconds();
    swaps.cpuAtLast = cpuSeconds();
    if (swaps.frames++ == 0)
    {
        swaps.first = swaps.last;
        swaps.cpuAtFirst = swaps.cpuAtLast;
    }
}
