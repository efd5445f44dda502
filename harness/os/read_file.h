#ifndef VARNHOLT_HARNESS_READ_FILE_H
#define VARNHOLT_HARNESS_READ_FILE_H

#include <string>

// The whole content of a file, or nothing when it cannot be read.
std::string readFile(const std::string& path);

#endif
