#ifndef VARNHOLT_HARNESS_DRIVEN_CLOCK_PROTOCOL_H
#define VARNHOLT_HARNESS_DRIVEN_CLOCK_PROTOCOL_H

#include "context_requests.h"

#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

// What the preloaded driven clock and the test say to each other over their socket, both on one
// machine and built by one compiler.
namespace preload
{

// From the game, once it has presented the last frame of a run and holds.
struct FrameReport
{
    std::uint64_t frame;      // frames presented since the game started, the first being 1
    std::uint64_t heapBytes;  // allocated from the C library's main heap, which the game's own
                              // thread allocates from, at that moment
    ContextRequests contexts; // the OpenGL contexts the game has asked for so far
};

// From the test: run this many more frames, each with this frame time, then hold again.
struct FrameCommand
{
    std::uint64_t frames;
    std::int64_t stepNanoseconds;
};

// Sends all of the bytes, through interruptions; false once the other end is gone. Never raises
// SIGPIPE.
inline bool sendAll(int socket, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0)
    {
        const ssize_t sent = send(socket, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

// Receives exactly this many bytes, through interruptions; false at the end of the stream, which
// is the other end going away.
inline bool receiveAll(int socket, void* data, std::size_t size)
{
    auto* bytes = static_cast<char*>(data);
    while (size > 0)
    {
        const ssize_t received = recv(socket, bytes, size, 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return false;
        bytes += received;
        size -= static_cast<std::size_t>(received);
    }
    return true;
}
} // namespace preload

#endif
