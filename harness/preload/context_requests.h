#ifndef VARNHOLT_HARNESS_CONTEXT_REQUESTS_H
#define VARNHOLT_HARNESS_CONTEXT_REQUESTS_H

#include <cstdint>

// The OpenGL contexts a program asked GLX for, as the GLX hook (glx_hook.h) saw them, in the
// order asked: plain data, which the driven clock sends to the test as it is.
namespace preload
{
// The GLX call that asked for a context.
enum class ContextCall : std::uint32_t
{
    createContext = 1,           // glXCreateContext: no attributes
    createContextAttribsArb = 2, // glXCreateContextAttribsARB, with an attribute list
};

struct ContextRequest
{
    static constexpr std::uint32_t maxAttributes = 32;

    ContextCall call;
    std::uint32_t made;                     // 1 when the driver gave a context, 0 when it refused
    std::uint32_t attributeCount;           // the list's numbers before its terminating 0
    std::int32_t attributes[maxAttributes]; // name, value, name, value...: the first of them
};

struct ContextRequests
{
    static constexpr std::uint32_t maxRequests = 8;
    static constexpr std::int32_t noneCurrent = -1;
    static constexpr std::uint32_t maxRenderer = 96;

    std::uint32_t count; // requests so far; only the first maxRequests are in requests
    // Which request made the context that was current when the first frame was presented, or
    // noneCurrent (no frame yet, or a context of no request seen).
    std::int32_t currentAtFirstFrame;
    ContextRequest requests[maxRequests];
    // GL_RENDERER of that context, as the driver names itself, cut to fit and ended by a 0; empty
    // before the first frame.
    char rendererAtFirstFrame[maxRenderer];
};
} // namespace preload

#endif
