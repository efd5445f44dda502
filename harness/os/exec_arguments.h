#ifndef VARNHOLT_HARNESS_EXEC_ARGUMENTS_H
#define VARNHOLT_HARNESS_EXEC_ARGUMENTS_H

#include <string>
#include <vector>

namespace os
{
// Pointers into the strings, ended by a null pointer, as execve and execvp take them.
std::vector<char*> nullTerminated(std::vector<std::string>& strings);
} // namespace os

#endif
