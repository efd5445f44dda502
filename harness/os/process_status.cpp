/*
 * Scans the status text word by word for the field's label and returns the number after it:
 * "VmRSS: 5120 kB" gives 5120.
 */
#include "process_status.h"

#include <fstream>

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
} // namespace os
