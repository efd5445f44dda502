#ifndef VARNHOLT_TESTS_WAIT_FOR_H
#define VARNHOLT_TESTS_WAIT_FOR_H

#include <chrono>
#include <functional>

// Waits for a condition, checking it every few milliseconds; true when it came in time.
bool waitFor(const std::function<bool()>& condition,
             std::chrono::milliseconds timeout = std::chrono::seconds(10));

#endif
