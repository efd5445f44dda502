#ifndef VARNHOLT_HARNESS_PROCESS_STATUS_H
#define VARNHOLT_HARNESS_PROCESS_STATUS_H

#include <string>

namespace os
{
// A size in KiB that the kernel reports of a process in /proc/PROCESS/status, such as "VmRSS" or
// "VmHWM"; PROCESS is a process id, or "self". -1 when the process or the field is not there.
long statusKiB(const std::string& process, const std::string& field);
} // namespace os

#endif
