/*
 * Gives a descriptor a single owner: a move hands it over and leaves -1 behind, which reset takes
 * as nothing to close.
 */
#ifndef VARNHOLT_HARNESS_FILE_DESCRIPTOR_H
#define VARNHOLT_HARNESS_FILE_DESCRIPTOR_H

#include <unistd.h>

#include <utility>

namespace os
{
// An open file descriptor, closed when its owner goes, on every path.
class FileDescriptor
{
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) :
    fd(descriptor)
    {
    }
    ~FileDescriptor() { reset(); }

    FileDescriptor(FileDescriptor&& other) noexcept :
    fd(std::exchange(other.fd, -1))
    {
    }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        // Without this check, a self-move would close the descriptor it should keep.
        if (this != &other)
        {
            reset();
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    [[nodiscard]] int get() const { return fd; }

    // Closes it now.
    void reset()
    {
        if (fd >= 0)
            close(fd);
        // Makes a later reset or the destructor harmless, as the number may be reused by then.
        fd = -1;
    }

private:
    int fd = -1;
};
} // namespace os

#endif
