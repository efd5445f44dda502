/*
 * Answers questions about processes from the text files under Linux's /proc, where a file that
 * cannot be read gives -1 or no match.
 */
#include "process_status.h"
#include "read_file.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <utility>

#include <unistd.h>

namespace os
{
long statusKiB(const std::string& process, const std::string& field)
{
    std::ifstream status("/proc/" + process + "/status");
    const std::string label = field + ":";
    // Whole words are compared, colon included: for "VmRSS", the line "VmRSS: 5120 kB" gives 5120.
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
    // Each entry of an environment ends with a null character.
    std::string wanted(1, '\0');
    // With a null on both sides only a whole entry matches: "A=1" finds neither "BA=1" nor "A=12".
    wanted += entry;
    wanted += '\0';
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
        std::string environment(1, '\0');
        // The null put in front lets the first entry match too; an empty environment leaves that
        // null alone, too short to match.
        environment += readFile(process.path() / "environ");
        if (environment.find(wanted) == std::string::npos)
            continue;
        std::string named = id;
        named += ": ";
        named += readFile(process.path() / "cmdline");
        // The kernel separates the arguments with nulls, which would cut the line short when
        // printed.
        std::replace(named.begin(), named.end(), '\0', ' ');
        found.push_back(std::move(named));
    }
    return found;
}
} // namespace os
