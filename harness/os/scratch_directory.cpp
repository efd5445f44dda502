/*
 * Makes a uniquely named directory on construction and deletes the whole tree on destruction.
 */
#include "scratch_directory.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace os
{
ScratchDirectory::ScratchDirectory() :
ScratchDirectory(std::filesystem::temp_directory_path().string())
{
}

ScratchDirectory::ScratchDirectory(const std::string& parent)
{
    std::string pattern = (std::filesystem::path(parent) / "varnholt-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch directory");
    directory = pattern;
}

ScratchDirectory::~ScratchDirectory()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
}

const std::string& ScratchDirectory::path() const
{
    return directory;
}
} // namespace os
