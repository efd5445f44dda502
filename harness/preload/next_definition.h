#ifndef VARNHOLT_HARNESS_NEXT_DEFINITION_H
#define VARNHOLT_HARNESS_NEXT_DEFINITION_H

#include <dlfcn.h>

// For a preloaded library that takes the place of a function: the definition it stands in front
// of (the C library's, say), which it calls on to.
namespace preload
{
template <typename Function> Function nextDefinition(const char* name)
{
    // dlsym hands back a plain object pointer; POSIX makes it callable.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}
} // namespace preload

#endif
