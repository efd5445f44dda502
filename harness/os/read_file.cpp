/*
 * Reads a file's bytes unchanged; one that cannot be opened gives an empty string.
 */
#include "read_file.h"

#include <fstream>
#include <iterator>

namespace os
{
std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
} // namespace os
