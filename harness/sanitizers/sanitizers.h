#ifndef VARNHOLT_HARNESS_SANITIZERS_H
#define VARNHOLT_HARNESS_SANITIZERS_H

#include <string>
#include <utility>
#include <vector>

// The sanitizer build (VARNHOLT_SANITIZE), as the harness sees it. Linked into every test
// program, this also sets the sanitizers' options for the test process itself: leaks checked at
// exit, with the OpenGL stack's own suppressed (cmake/leaks.supp), and Mesa's driver kept loaded
// until then so that those lines can name it.
namespace sanitizers
{
// Whether this build runs under AddressSanitizer, LeakSanitizer and UBSan.
bool active();

// What a program the harness starts (the game) needs in its environment to be checked as the
// test process is: the sanitizers' options. Empty outside the sanitizer build.
std::vector<std::pair<std::string, std::string>> options();

// The libraries to preload into that program for the same reason: Mesa's driver.
std::vector<std::string> preload();
} // namespace sanitizers

#endif
