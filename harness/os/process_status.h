#ifndef VARNHOLT_HARNESS_PROCESS_STATUS_H
#define VARNHOLT_HARNESS_PROCESS_STATUS_H

#include <string>
#include <vector>

namespace os
{
// A size in KiB that the kernel reports of a process in /proc/PROCESS/status, such as "VmRSS" or
// "VmHWM"; PROCESS is a process id, or "self". -1 when the process or the field is not there.
long statusKiB(const std::string& process, const std::string& field);

// Every living process but this one whose environment, as it was started, holds ENTRY
// ("NAME=VALUE"), each as "PID: COMMAND LINE". A variable set for a run reaches everything the
// run starts, so it finds what outlived the run, wherever it was re-parented.
std::vector<std::string> processesWith(const std::string& entry);
} // namespace os

#endif
