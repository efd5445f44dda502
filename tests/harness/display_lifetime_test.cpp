// The private X servers outlive no test, however the test ends. Each case runs CTest, as a
// developer or CI runs the tests, over test programs that take a server of their own and then
// end; once CTest has returned, no process that the run started may be alive, and each server has
// ended as a server should, removing its socket. CTest's runs carry a variable of their own,
// which everything they start inherits.
#include "named_case.h"
#include "process_status.h"
#include "read_file.h"
#include "scratch_directory.h"
#include "virtual_display.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
struct Ending : NamedCase
{
    const char* how; // the holder's argument
    int tests;       // how many test programs the run has, natively
    int timeout;     // each one's TIMEOUT, in seconds
    bool passes;     // what CTest says of each
    // Whether CTest waits for the end of a test's output, which the server's guardian holds: it
    // does for a test that ends, not for one that it kills at its timeout, whose server ends
    // moments later.
    bool waited;
};

class DisplayLifetimeTest : public ::testing::TestWithParam<Ending>
{
};

// The short tests that end within moments of learning their display are where a server once
// outlived its test, so they are run by the hundred.
INSTANTIATE_TEST_SUITE_P(
    TestEnds, DisplayLifetimeTest,
    ::testing::Values(Ending{{"TheMomentItHasItsDisplay"}, "exit", 300, 60, true, true},
                      Ending{{"ByCrashing"}, "crash", 10, 60, false, true},
                      Ending{{"AtItsTimeout"}, "hang", 4, 5, false, false}),
    CaseName());

// A word for a shell, quoted.
std::string quoted(const std::string& word)
{
    std::string out = "'";
    for (const char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// A CMake string.
std::string cmakeString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text)
        out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    return out + "\"";
}

TEST_P(DisplayLifetimeTest, LeavesNoProcessAndNoSocketBehind)
{
    const Ending& ending = GetParam();
    // Under emulation, where each program takes many times longer to start, fewer of them.
    const int tests = std::max(4, ending.tests / os::timeFactor());
    os::ScratchDirectory scratch;
    // Where the holders link their servers' sockets: on the sockets' own file system.
    const os::ScratchDirectory servers(
        std::filesystem::path(display::socketPath(":0")).parent_path().parent_path());
    {
        std::ofstream list(scratch.path() + "/CTestTestfile.cmake");
        for (int i = 0; i < tests; ++i)
        {
            list << "add_test(holder-" << i << ' ';
            std::istringstream emulator(VARNHOLT_EMULATOR);
            for (std::string word; emulator >> word;)
                list << cmakeString(word) << ' ';
            list << cmakeString(VARNHOLT_DISPLAY_HOLDER) << ' ' << ending.how << ' '
                 << cmakeString(servers.path() + "/" + std::to_string(i)) << ")\n"
                 << "set_tests_properties(holder-" << i << " PROPERTIES TIMEOUT "
                 << ending.timeout * os::timeFactor() << ")\n";
        }
    }

    const std::string mark =
        "VARNHOLT_TEST_RUN=lifetime-" + std::to_string(getpid()) + "-" +
        std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::string log = scratch.path() + "/ctest.log";
    // As many at once as this process may use cores, and at least four: the programs mostly wait,
    // and those that hang then wait out their timeouts together.
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int parallel =
        std::max(4, sched_getaffinity(0, sizeof(cores), &cores) == 0 ? CPU_COUNT(&cores) : 0);
    const int status = std::system(("env " + quoted(mark) + " " + quoted(VARNHOLT_CTEST) +
                                    " --test-dir " + quoted(scratch.path()) + " --parallel " +
                                    std::to_string(parallel) + " >" + quoted(log) + " 2>&1")
                                       .c_str());
    EXPECT_EQ(status == 0, ending.passes) << os::readFile(log);

    std::vector<std::string> left = os::processesWith(mark);
    if (!ending.waited)
        os::waitFor(
            [&]
            {
                left = os::processesWith(mark);
                return left.empty();
            });
    std::string named;
    for (const std::string& process : left)
    {
        named += "\n  " + process;
        kill(std::stoi(process), SIGKILL);
    }
    EXPECT_TRUE(left.empty()) << "still running once CTest had returned"
                              << (ending.waited ? ":" : ", and moments after:") << named;

    int started = 0;
    for (int i = 0; i < tests; ++i)
    {
        const std::string prefix = servers.path() + "/" + std::to_string(i);
        std::istringstream said(os::readFile(prefix + ".display"));
        std::string display;
        std::string unlinked;
        if (!(said >> display))
            continue;
        ++started;
        if (said >> unlinked)
            continue; // another server took its socket's file: there is none to check
        // The socket's file, which the holder's link keeps: a later server's would be another.
        // (std::filesystem::equivalent compares no sockets.)
        struct stat kept = {};
        struct stat now = {};
        EXPECT_FALSE(stat((prefix + ".socket").c_str(), &kept) == 0 &&
                     stat(display::socketPath(display).c_str(), &now) == 0 &&
                     kept.st_dev == now.st_dev && kept.st_ino == now.st_ino)
            << "the server of " << display << " left its socket";
    }
    EXPECT_EQ(started, tests) << "not every test started its server:\n" << os::readFile(log);
}
} // namespace
