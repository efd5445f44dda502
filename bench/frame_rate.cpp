// Frame rate, CPU per frame, start-up and memory of the real game beside a bare SFML loop that
// only polls, clears and presents, run alternately on one private virtual X server. Frames are
// counted by a preloaded library that sees every swap, so the game runs unchanged.
//
//   varnholt_frame_rate [rounds] [seconds per run] [seconds of play for the memory check]
#include "game_process.h"
#include "held_key.h"
#include "input.h"
#include "scratch_directory.h"
#include "virtual_display.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock; // CLOCK_MONOTONIC, as the swap counter's

struct Run
{
    long frames = 0;
    double framesPerSecond = 0.0;
    double cpuMillisecondsPerFrame = 0.0;
    double startupMilliseconds = 0.0;
    double peakResidentMiB = 0.0;
};

double secondsSinceBoot(Clock::time_point when)
{
    return std::chrono::duration<double>(when.time_since_epoch()).count();
}

std::map<std::string, double> readSwapLog(const std::string& path)
{
    std::map<std::string, double> values;
    std::ifstream log(path);
    std::string key;
    double value = 0.0;
    while (log >> key >> value)
        values[key] = value;
    return values;
}

// Starts the program with the swap counter preloaded, lets it run, closes it as a window
// manager would, and reads what the counter saw.
Run measure(const std::string& executable, const std::string& directory, double seconds)
{
    const std::string log = directory + "/swaps.txt";
    setenv("VARNHOLT_SWAP_LOG", log.c_str(), 1);
    setenv("LD_PRELOAD", VARNHOLT_SWAP_COUNTER, 1);
    const Clock::time_point started = Clock::now();
    runner::GameProcess program(directory, executable);
    unsetenv("LD_PRELOAD");

    const unsigned long window = program.waitForWindow();
    if (window == 0)
    {
        std::fprintf(stderr, "%s did not open its window\n", executable.c_str());
        std::exit(1);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    input::sendCloseRequest(window);
    int status = -1;
    if (!program.waitForExit(status) || status != 0)
    {
        std::fprintf(stderr, "%s did not end cleanly\n", executable.c_str());
        std::exit(1);
    }

    const auto swaps = readSwapLog(log);
    const double frames = swaps.at("frames");
    // A rate needs two frames; none at all means the counter missed the program's swaps.
    if (frames < 2.0)
    {
        std::fprintf(stderr, "%s: the swap counter saw %.0f frames\n", executable.c_str(), frames);
        std::exit(1);
    }
    const double span = swaps.at("last_swap") - swaps.at("first_swap");
    Run run;
    run.frames = static_cast<long>(frames);
    run.framesPerSecond = (frames - 1.0) / span;
    run.cpuMillisecondsPerFrame =
        1000.0 * (swaps.at("cpu_at_last_swap") - swaps.at("cpu_at_first_swap")) / (frames - 1.0);
    run.startupMilliseconds = 1000.0 * (swaps.at("first_swap") - secondsSinceBoot(started));
    run.peakResidentMiB = swaps.at("peak_resident_kib") / 1024.0;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

template <typename Field> std::vector<double> column(const std::vector<Run>& runs, Field field)
{
    std::vector<double> values(runs.size());
    std::transform(runs.begin(), runs.end(), values.begin(),
                   [&](const Run& run) { return run.*field; });
    return values;
}

// The game played for a while, Space tapped and the arrows held in turn; its resident memory
// after the first ten seconds and at the end.
void memoryOverPlay(const std::string& directory, double seconds)
{
    runner::GameProcess game(directory);
    const unsigned long window = game.waitForWindow();
    input::focusWindow(window);
    const Clock::time_point start = Clock::now();
    long settled = -1;
    for (int step = 0; Clock::now() - start < std::chrono::duration<double>(seconds); ++step)
    {
        const input::HeldKey arrow(step % 20 < 10 ? XK_Right : XK_Left);
        const input::HeldKey space(XK_space);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        if (settled < 0 && Clock::now() - start > std::chrono::seconds(10))
            settled = game.residentKiB();
    }
    const long end = game.residentKiB();
    input::sendCloseRequest(window);
    int status = -1;
    game.waitForExit(status);
    std::printf("\n| resident memory over %.0f s of play | KiB |\n|---|---:|\n", seconds);
    std::printf("| after 10 s | %ld |\n| at the end | %ld |\n| growth | %ld |\n", settled, end,
                end - settled);
}
} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 4.0;
    const double playSeconds = argc > 3 ? std::atof(argv[3]) : 60.0;

    display::usePrivateDisplay();
    os::ScratchDirectory directory;
    {
        std::ifstream font("arial.ttf", std::ios::binary);
        std::ofstream(directory.path() + "/arial.ttf", std::ios::binary) << font.rdbuf();
    }

    std::vector<Run> bare;
    std::vector<Run> game;
    for (int round = 0; round < rounds; ++round)
    {
        bare.push_back(measure(VARNHOLT_BARE_LOOP, directory.path(), seconds));
        game.push_back(measure(runner::gameUnderTest(), directory.path(), seconds));
        std::fprintf(stderr, "round %d: bare %ld frames, %.0f fps; game %ld frames, %.0f fps\n",
                     round + 1, bare.back().frames, bare.back().framesPerSecond, game.back().frames,
                     game.back().framesPerSecond);
    }

    std::printf("| median of %d runs of %.0f s | bare loop | varnholt | varnholt / bare |\n",
                rounds, seconds);
    std::printf("|---|---:|---:|---:|\n");
    const auto row = [&](const char* name, double Run::*field, const char* format)
    {
        const double b = median(column(bare, field));
        const double g = median(column(game, field));
        std::printf("| %s | ", name);
        std::printf(format, b);
        std::printf(" | ");
        std::printf(format, g);
        std::printf(" | %.2f |\n", g / b);
    };
    row("frames per second", &Run::framesPerSecond, "%.0f");
    row("CPU time per frame (ms)", &Run::cpuMillisecondsPerFrame, "%.3f");
    row("start-up to first frame (ms)", &Run::startupMilliseconds, "%.1f");
    row("peak resident memory (MiB)", &Run::peakResidentMiB, "%.1f");

    if (playSeconds > 0.0)
        memoryOverPlay(directory.path(), playSeconds);
    return 0;
}
