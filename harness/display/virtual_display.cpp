/*
 * Finds a ready X server or starts one, and hands back its display name. A started server writes
 * its display number into a pipe, and the wait for that number also holds the caller until the
 * server is up.
 */
#include "virtual_display.h"

#include "exec_arguments.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace display
{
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
    if (pipe2(ready, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe for Xvfb");

    // Fork copies the descriptor table, so the number is valid in the child too. It must be filled
    // in before the pointers into these strings are taken.
    command[2] = std::to_string(ready[1]);
    const std::vector<char*> arguments = os::nullTerminated(command);

    const pid_t parent = getpid();
    const pid_t server = fork();
    if (server < 0)
        throw std::runtime_error("cannot fork for Xvfb");
    if (server == 0)
    {
        // Ends with the process that started it, however that process ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent ended before prctl ran, no signal would ever come.
        if (getppid() != parent)
            _exit(0);

        // Lets the write end alone survive execvp.
        fcntl(ready[1], F_SETFD, 0);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    // While this copy stayed open, the read below would never see end of file if Xvfb failed.
    close(ready[1]);

    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(ready[0]);
    if (number.empty())
    {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    }

    return ":" + number;
}
} // namespace display
