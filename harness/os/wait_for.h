#ifndef VARNHOLT_HARNESS_WAIT_FOR_H
#define VARNHOLT_HARNESS_WAIT_FOR_H

#include <chrono>
#include <functional>

namespace os
{
// How many times longer than usual every wait lasts: 1, or more where the game runs slower, as
// under emulation (the build's VARNHOLT_TEST_TIME_FACTOR).
int timeFactor();

// Waits for a condition, checking it every few milliseconds; true when it came in time, the
// timeout being multiplied by timeFactor().
bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(10));
} // namespace os

#endif
