/*
 * Starts the game as a child process and lets a test wait for its window, its exit status, its
 * memory use and its error output. Standard error goes to a file in a scratch directory, from
 * which it can be read back. The exit is noticed only by polling: running() collects the child
 * once and remembers its status, and both waits and the destructor rely on that record.
 */
#include "game_process.h"

#include "test_util.h"
#include "x_control.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Starts the program in the directory, with no input, output thrown away, standard error written
// to a file, and the launch's environment and descriptor added.
pid_t spawn(const std::string& executable, const std::string& workingDirectory,
            const std::string& errorFile, const GameLaunch& launch)
{
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork for the game");
    if (child == 0)
    {
        // Opened before chdir, so a relative error path is resolved against the test's directory,
        // not the game's.
        const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int quiet = open("/dev/null", O_RDWR);
        // _exit skips the exit handlers and stdio buffers that the child copied from the test.
        if (errors < 0 || quiet < 0 || chdir(workingDirectory.c_str()) != 0)
            _exit(126);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        for (const auto& [name, value] : launch.environment)
            setenv(name.c_str(), value.c_str(), 1);
        // Removal comes after setting, so a name in both lists ends up unset.
        for (const std::string& name : launch.unset)
            unsetenv(name.c_str());
        // Clearing the close-on-exec flag in the child alone lets the descriptor survive execl,
        // while the test's own copy keeps its flags.
        if (launch.keptDescriptor >= 0)
            fcntl(launch.keptDescriptor, F_SETFD, 0);
        execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}
} // namespace

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is tested before the deadline, so it runs at least once even with a zero
    // timeout.
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

ScratchDirectory::ScratchDirectory()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "varnholt-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch directory");
    directory = pattern;
}

ScratchDirectory::~ScratchDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

const std::string& ScratchDirectory::path() const
{
    return directory;
}

std::string builtGame()
{
    return VARNHOLT_EXECUTABLE;
}

// Members are initialised in the order of their declaration, so logs must be declared before
// errorFile, and errorFile before child.
GameProcess::GameProcess(const std::string& workingDirectory, const std::string& executable,
                         const GameLaunch& launch) :
errorFile(logs.path() + "/stderr.txt"),
child(spawn(executable, workingDirectory, errorFile, launch))
{
}

GameProcess::~GameProcess()
{
    // Once reaped, the process number may belong to another process and must not be signalled.
    if (!reaped)
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

unsigned long GameProcess::waitForWindow()
{
    unsigned long window = 0;
    waitFor(
        [&]
        {
            window = xserver::findWindow("Varnholt");
            // A game that has died ends the wait at once instead of using up the timeout.
            return (window != 0 && xserver::windowState(window).viewable) || !running();
        });
    return running() ? window : 0;
}

bool GameProcess::waitForExit(int& status, std::chrono::milliseconds timeout)
{
    if (!waitFor([&] { return !running(); }, timeout))
        return false;
    status = exitStatus;
    return true;
}

bool GameProcess::running()
{
    if (reaped)
        return false;
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child)
        return true;
    reaped = true;
    // A death by signal becomes 128 plus its number, so SIGKILL (9) gives 137.
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

long GameProcess::residentKiB() const
{
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    std::string field;
    while (status >> field)
    {
        if (field == "VmRSS:")
        {
            long kib = 0;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

std::string GameProcess::standardError() const
{
    return readFile(errorFile);
}
