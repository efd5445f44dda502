/*
 * Builds an argument array that is valid only while the strings are neither changed nor destroyed.
 */
#include "exec_arguments.h"

#include <algorithm>

namespace os
{
std::vector<char*> nullTerminated(std::vector<std::string>& strings)
{
    std::vector<char*> pointers(strings.size() + 1, nullptr);
    std::transform(strings.begin(), strings.end(), pointers.begin(),
                   [](std::string& text) { return text.data(); });
    return pointers;
}
} // namespace os
