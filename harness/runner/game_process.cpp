/*
 * Starts the game as a child process, follows it until it ends and tells what became of it. The
 * constructor prepares arguments and environment, then forks and executes; standard error goes to
 * a file in the object's own scratch directory. The other methods learn of the end through
 * running(), which collects the child's status once and remembers it. The destructor kills and
 * collects a child that has not been collected by then.
 */
#include "game_process.h"

#include "exec_arguments.h"
#include "game_under_test.h"
#include "process_status.h"
#include "read_file.h"
#include "sanitizers.h"
#include "screen.h"
#include "wait_for.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace runner
{
namespace
{
// The environment the game gets: the test's own, less the names the launch takes out or sets,
// plus what it sets; in the sanitizer build, the sanitizers' options too. LD_PRELOAD lists the
// launch's libraries, the sanitizers' and then whatever the test's own environment preloads.
std::vector<std::string> environmentFor(const GameLaunch& launch)
{
    std::vector<std::pair<std::string, std::string>> added = sanitizers::options();
    added.insert(added.end(), launch.environment.begin(), launch.environment.end());
    std::vector<std::string> preload = launch.preload;
    const std::vector<std::string> sanitizerPreload = sanitizers::preload();
    preload.insert(preload.end(), sanitizerPreload.begin(), sanitizerPreload.end());
    if (const char* preloaded = std::getenv("LD_PRELOAD"); preloaded != nullptr && *preloaded != 0)
        preload.emplace_back(preloaded);
    if (!preload.empty())
    {
        std::string joined;
        for (const std::string& library : preload)
            joined += (joined.empty() ? "" : ":") + library;
        // Being in the added list also drops the inherited LD_PRELOAD below; its value is not
        // lost, since it was joined on last, as in "launch.so:sanitizer.so:inherited.so".
        added.emplace_back("LD_PRELOAD", joined);
    }

    // The '=' must follow the name directly, so PATH matches "PATH=/bin" but not "PATHEXT=x". The
    // size check keeps that index inside the entry.
    const auto named = [](const std::string& entry, const std::string& name)
    {
        return entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
               entry[name.size()] == '=';
    };
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        const std::string text = *entry;
        const bool replaced =
            std::any_of(launch.unset.begin(), launch.unset.end(),
                        [&](const std::string& name) { return named(text, name); }) ||
            std::any_of(added.begin(), added.end(),
                        [&](const auto& variable) { return named(text, variable.first); });
        if (!replaced)
            entries.push_back(text);
    }
    for (const auto& [name, value] : added)
    {
        std::string entry = name;
        entry += '=';
        entry += value;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A program named without a folder, found on PATH as a shell would find it.
std::string programPath(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');)
    {
        // An empty entry in PATH means the current directory, as it does to a shell.
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    throw std::runtime_error("no " + name + " on PATH");
}

// The words of a command line, split at spaces.
std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Starts the program in the directory, with no input, output thrown away, standard error written
// to a file, and the launch's environment and descriptor. Everything the child needs is made
// before the fork: after it, a process with threads may only make the system's plain calls.
pid_t spawn(const std::string& executable, const std::string& workingDirectory,
            const std::string& errorFile, const GameLaunch& launch)
{
    // The launcher's words come first and the game is their last argument. With no launcher the
    // game itself is the first word, and so the program to run.
    std::vector<std::string> command = words(gameLauncher());
    command.push_back(executable);
    const std::string program = programPath(command.front());
    std::vector<std::string> environment = environmentFor(launch);
    const std::vector<char*> arguments = os::nullTerminated(command);
    const std::vector<char*> variables = os::nullTerminated(environment);

    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork for the game");
    if (child == 0)
    {
        // Opened before chdir, so that a relative path would still be taken from the test's
        // directory.
        const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int quiet = open("/dev/null", O_RDWR);
        // _exit leaves out the exit handlers and stream flushing that the child has copied from
        // the test. The test sees 126 when this setup fails and 127 when the program could not be
        // executed.
        if (errors < 0 || quiet < 0 || chdir(workingDirectory.c_str()) != 0)
            _exit(126);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        // Clears close-on-exec in the child's descriptor table only; the test's own descriptor
        // keeps its flag, so other programs it starts do not inherit it.
        if (launch.keptDescriptor >= 0)
            fcntl(launch.keptDescriptor, F_SETFD, 0);
        execve(program.c_str(), arguments.data(), variables.data());
        _exit(127);
    }
    return child;
}
} // namespace

// The members are initialised in the order the class declares them: the scratch directory, then
// the path inside it, then the child, which needs that path.
GameProcess::GameProcess(const std::string& workingDirectory, const std::string& executable,
                         const GameLaunch& launch) :
errorFile(logs.path() + "/stderr.txt"),
child(spawn(executable, workingDirectory, errorFile, launch))
{
}

GameProcess::~GameProcess()
{
    // Once the child is collected its number may belong to another process, so it must not be
    // signalled any more. The waitpid after the kill keeps a dead child from lingering as a
    // zombie.
    if (!reaped)
    {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

unsigned long GameProcess::waitForWindow()
{
    unsigned long window = 0;
    os::waitFor(
        [&]
        {
            window = screen::findWindow(windowTitle);
            // A game that ends early also ends the wait, and the result is then 0 whatever window
            // was last found.
            return (window != 0 && screen::windowState(window).viewable) || !running();
        });
    return running() ? window : 0;
}

// On a timeout status is left untouched and the game is not stopped.
bool GameProcess::waitForExit(int& status, std::chrono::milliseconds timeout)
{
    if (!os::waitFor([&] { return !running(); }, timeout))
        return false;
    status = exitStatus;
    return true;
}

// Asks without blocking. A child's status can be collected only once, so the first call that gets
// it stores it in both forms and later calls answer from reaped.
bool GameProcess::running()
{
    if (reaped)
        return false;
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child)
        return true;
    reaped = true;
    waitStatus = status;
    // An exit with 3 gives 3; a kill by SIGKILL, signal 9, gives 137.
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

long GameProcess::residentKiB() const
{
    return os::statusKiB(std::to_string(child), "VmRSS");
}

// The error code overload gives an empty path instead of throwing when the link cannot be read.
std::string GameProcess::workingDirectory() const
{
    std::error_code missing;
    return std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/cwd", missing)
        .string();
}

std::string GameProcess::standardError() const
{
    return os::readFile(errorFile);
}

// running() has to come first, because it fills in the statuses read below. The raw wait status
// decides between the two endings: exitStatus alone cannot tell an exit with 137 from a kill by
// signal 9.
std::string GameProcess::report()
{
    std::string state;
    if (running())
        state = "the game is still running";
    else if (WIFSIGNALED(waitStatus))
        state = "the game was killed by signal " + std::to_string(WTERMSIG(waitStatus)) + " (" +
                strsignal(WTERMSIG(waitStatus)) + ")";
    else
        state = "the game ended with status " + std::to_string(exitStatus);
    const std::string errors = standardError();
    return state + (errors.empty() ? ", standard error empty" : ", standard error:\n" + errors);
}
} // namespace runner
