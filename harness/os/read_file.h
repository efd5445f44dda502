#ifndef VARNHOLT_HARNESS_READ_FILE_H
#define VARNHOLT_HARNESS_READ_FILE_H

#include <string>

namespace os
{
// The whole content of a file, or nothing when it cannot be read.
std::string readFile(const std::string& path);
} // namespace os

#endif
