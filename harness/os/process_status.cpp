#include "process_status.h"
#include "read_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace os
{
long statusKiB(const std::string& process, const std::string& field)
{
    std::ifstream status("/proc/" + process + "/status");
    const std::string label = field + ":";
    for (std::string word; status >> word;)
    {
        if (word == label)
        {
            long kib = -1;
            status >> kib;
            return kib;
        }
    }
    return -1;
}

std::vector<std::string> processesWith(const std::string& entry)
{
    std::vector<std::string> found;
    const std::string self = std::to_string(getpid());
    std::error_code unreadable;
    for (const auto& process : std::filesystem::directory_iterator("/proc", unreadable))
    {
        const std::string id = process.path().filename();
        if (id == self || !std::all_of(id.begin(), id.end(),
                                       [](unsigned char c) { return std::isdigit(c) != 0; }))
            continue;
        // A process that has ended, but not been reaped, has an empty environment.
        const std::string environment = readFile(process.path() / "environ");
        if (('\0' + environment).find('\0' + entry + '\0') == std::string::npos)
            continue;
        std::string command = readFile(process.path() / "cmdline");
        std::replace(command.begin(), command.end(), '\0', ' ');
        found.push_back(id + ": " + command);
    }
    return found;
}
} // namespace os
