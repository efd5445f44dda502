#include "sanitizers.h"

#if VARNHOLT_SANITIZE
#include <dlfcn.h>

namespace
{
// Anything preloaded (the driver, the driven clock) comes before the sanitizer's runtime, which
// it must be told is fine.
//
// GCC's runtime before GCC 14 (LLVM's before 17) takes a thread's dynamic TLS block that starts
// 16 bytes past a page boundary for one of glibc before 2.25 and reads its bounds from the two
// words in front of it. Today's glibc takes those blocks from malloc, so the two words are the
// sanitizer's own chunk header, and the leak check at exit scans from the "address" in it and
// dies ("Tracer caught signal 11"). Every test process that draws has such a block (libLLVM's,
// loaded by Mesa's llvmpipe), at a place that varies from test to test. Without the interceptor,
// what dynamic TLS points to is still found through glibc's own blocks. Fixed in LLVM's
// b1bd52cd0d86, "Fix tls_get_addr handling for glibc >=2.25" (google/sanitizers issue 1409).
#if defined(__clang__)
#define VARNHOLT_RUNTIME_MISREADS_DYNAMIC_TLS (__clang_major__ < 17)
#else
#define VARNHOLT_RUNTIME_MISREADS_DYNAMIC_TLS (__GNUC__ < 14)
#endif
#if VARNHOLT_RUNTIME_MISREADS_DYNAMIC_TLS
constexpr const char* addressOptions =
    "detect_leaks=1:verify_asan_link_order=0:intercept_tls_get_addr=0";
#else
constexpr const char* addressOptions = "detect_leaks=1:verify_asan_link_order=0";
#endif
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
