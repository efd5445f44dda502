#ifndef VARNHOLT_HARNESS_SCRATCH_DIRECTORY_H
#define VARNHOLT_HARNESS_SCRATCH_DIRECTORY_H

#include <string>

namespace os
{
// A scratch directory under the system's temporary folder, or under PARENT, removed with
// everything in it.
class ScratchDirectory
{
public:
    ScratchDirectory();
    explicit ScratchDirectory(const std::string& parent);
    ~ScratchDirectory();

    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    [[nodiscard]] const std::string& path() const;

private:
    std::string directory;
};
} // namespace os

#endif
