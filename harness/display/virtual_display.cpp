#include "virtual_display.h"

#include "exec_arguments.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace display
{
namespace
{
// Every descriptor above standard error but KEPT closed, up to LIMIT where the system cannot
// close a range at once (an older kernel, or an emulator that lacks the call).
void closeAllBut(int kept, int limit)
{
    const auto last = static_cast<unsigned int>(kept);
    const bool closed =
        (last <= 3 || close_range(3, last - 1, 0) == 0) && close_range(last + 1, ~0U, 0) == 0;
    for (int fd = 3; !closed && fd < limit; ++fd)
        if (fd != kept)
            close(fd);
}

void sleepFor(long milliseconds)
{
    const timespec time = {milliseconds / 1000, (milliseconds % 1000) * 1000000};
    nanosleep(&time, nullptr);
}

// Ends the server and reaps it. SIGTERM lets it remove its socket; it is sent again
// each second, since a server can miss one (on its way into its event loop, say), and after ten
// SIGKILL ends it for certain.
void endServer(pid_t server)
{
    for (int second = 0;; ++second)
    {
        kill(server, second < 10 ? SIGTERM : SIGKILL);
        for (int step = 0; step < 100; ++step)
        {
            if (waitpid(server, nullptr, WNOHANG) != 0)
                return;
            sleepFor(10);
        }
    }
}

// The guardian: starts the server, then waits for the lifeline to break, which it does when the
// process that started them ends, however it ends, and then ends the server. It keeps the
// process's standard output and error open until then, so that a test runner that reads them
// (CTest does) counts the test as over only once its server is gone. It takes no signal that
// a terminal or a runner sends to the process group: the end of the lifeline is its one cue.
// Only the system's plain calls: it is forked from a process that may have threads.
[[noreturn]] void guard(int lifeline, int ready, const std::vector<char*>& arguments,
                        int descriptorLimit)
{
    const pid_t guardian = getpid();
    const pid_t server = fork();
    if (server == 0)
    {
        // Ends with the guardian, should something kill it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != guardian)
            _exit(0);
        fcntl(ready, F_SETFD, 0);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    closeAllBut(lifeline, descriptorLimit);
    for (const int sent : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE})
        signal(sent, SIG_IGN);
    char c = 0;
    while (server > 0 && read(lifeline, &c, 1) < 0 && errno == EINTR)
    {
    }
    if (server > 0)
        endServer(server);
    _exit(0);
}
} // namespace

std::string usePrivateDisplay()
{
    if (const char* given = std::getenv("VARNHOLT_TEST_DISPLAY"); given != nullptr && *given != 0)
    {
        setenv("DISPLAY", given, 1);
        return given;
    }
    std::string name = startXvfb();
    setenv("DISPLAY", name.c_str(), 1);
    return name;
}

std::string startXvfb(const std::vector<std::string>& options)
{
    // -displayfd picks a free display number and writes it; the rest is xvfb-options.
    std::vector<std::string> command = {"Xvfb", "-displayfd", "", VARNHOLT_XVFB_OPTIONS};
    command.insert(command.end(), options.begin(), options.end());
    int ready[2];
    int lifeline[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");
    if (pipe2(lifeline, O_CLOEXEC) != 0)
    {
        close(ready[0]);
        close(ready[1]);
        throw std::runtime_error("cannot make a lifeline for Xvfb");
    }

    command[2] = std::to_string(ready[1]);
    const std::vector<char*> arguments = os::nullTerminated(command);
    const int descriptorLimit = static_cast<int>(std::clamp(sysconf(_SC_OPEN_MAX), 1024L, 65536L));

    // The guardian is forked twice, so that it is no child of this process: whatever ends this
    // process and its children (CTest's timeout, a killed process tree) leaves the guardian to
    // end the server as a server should be ended.
    const pid_t between = fork();
    if (between < 0)
    {
        for (const int fd : {ready[0], ready[1], lifeline[0], lifeline[1]})
            close(fd);
        throw std::runtime_error("cannot fork for Xvfb");
    }
    if (between == 0)
    {
        if (fork() == 0)
            guard(lifeline[0], ready[1], arguments, descriptorLimit);
        _exit(0);
    }
    waitpid(between, nullptr, 0);
    close(ready[1]);
    close(lifeline[0]);

    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (number.empty())
    {
        close(lifeline[1]);
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    }
    // The lifeline's end stays open for the rest of the process's life, and closes with it.
    return ":" + number;
}

std::string socketPath(const std::string& name)
{
    return "/tmp/.X11-unix/X" + name.substr(1);
}
} // namespace display
