#include "sanitizers.h"

#if VARNHOLT_SANITIZE
#include <dlfcn.h>

namespace
{
// Anything preloaded (the driver, the driven clock) comes before the sanitizer's runtime, which
// it must be told is fine.
constexpr const char* addressOptions = "detect_leaks=1:verify_asan_link_order=0";
constexpr const char* leakOptions =
    "suppressions=" VARNHOLT_LEAK_SUPPRESSIONS ":print_suppressions=0";
constexpr const char* undefinedOptions = "print_stacktrace=1";

// Loaded as the test program starts, and never unloaded.
[[maybe_unused]] void* const driver = dlopen(VARNHOLT_GL_DRIVER, RTLD_NOW | RTLD_NODELETE);
} // namespace

// The sanitizers' own hooks: the test process's options, read as its runtime starts, before any
// environment could be set.
extern "C" const char* __asan_default_options()
{
    return addressOptions;
}

extern "C" const char* __lsan_default_options()
{
    return leakOptions;
}

extern "C" const char* __ubsan_default_options()
{
    return undefinedOptions;
}
#endif

namespace sanitizers
{
bool active()
{
    return VARNHOLT_SANITIZE != 0;
}

std::vector<std::pair<std::string, std::string>> options()
{
#if VARNHOLT_SANITIZE
    return {{"ASAN_OPTIONS", addressOptions},
            {"LSAN_OPTIONS", leakOptions},
            {"UBSAN_OPTIONS", undefinedOptions}};
#else
    return {};
#endif
}

std::vector<std::string> preload()
{
#if VARNHOLT_SANITIZE
    return {VARNHOLT_GL_DRIVER};
#else
    return {};
#endif
}
} // namespace sanitizers
