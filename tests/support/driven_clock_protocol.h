#ifndef VARNHOLT_TESTS_DRIVEN_CLOCK_PROTOCOL_H
#define VARNHOLT_TESTS_DRIVEN_CLOCK_PROTOCOL_H

#include <cstdint>

// What the preloaded driven clock and the test say to each other over their socket, both on one
// machine and built by one compiler.

// From the game, once it has presented the last frame of a run and holds.
struct FrameReport
{
    std::uint64_t frame; // frames presented since the game started, the first being 1
};

// From the test: run this many more frames, each with this frame time, then hold again.
struct FrameCommand
{
    std::uint64_t frames;
    std::int64_t stepNanoseconds;
};

#endif
