/*
 * Polls a condition against a steady-clock deadline; the condition is checked before the time, so
 * even a zero timeout tests it once.
 */
#include "wait_for.h"

#include <thread>

namespace os
{
int timeFactor()
{
    return VARNHOLT_TEST_TIME_FACTOR;
}

bool waitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout * timeFactor();
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
} // namespace os
