#include "swap_hook.h"

#include "next_definition.h"

#include <GL/glx.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
using Open = void* (*)(const char*, int);
using SwapBuffers = void (*)(Display*, GLXDrawable);
using GetProcAddress = __GLXextFuncPtr (*)(const GLubyte*);

// The dlopen of the C library, past ours.
Open realOpen()
{
    static const auto open = preload::nextDefinition<Open>("dlopen");
    return open;
}

// The real libGL, and a function of it. Opened by name, here, so that the hook works whether the
// program links libGL (SFML 2.5), opens it later itself (SFML 2.6), or the linker left out a
// dependency that no symbol of ours asked for.
void* realLibGL()
{
    static void* const libGL = realOpen()("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    return libGL;
}

template <typename Function> Function realGlx(const char* name)
{
    void* const function = realLibGL() != nullptr ? dlsym(realLibGL(), name) : nullptr;
    if (function == nullptr)
    {
        std::fprintf(stderr, "swap hook: no %s in libGL.so.1: %s\n", name, dlerror());
        std::abort();
    }
    return reinterpret_cast<Function>(function);
}

bool namesLibGL(const char* file)
{
    return file != nullptr &&
           (std::strcmp(file, "libGL.so.1") == 0 || std::strcmp(file, "libGL.so") == 0);
}
} // namespace

// Named as in <GL/glx.h> and <dlfcn.h>: these take the place of the OpenGL driver's and the C
// library's functions in the program.

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static const auto real = realGlx<SwapBuffers>("glXSwapBuffers");
    real(dpy, drawable);
    preload::framePresented(dpy);
}

extern "C" __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* procName)
{
    static const auto real = realGlx<GetProcAddress>("glXGetProcAddressARB");
    const char* const named = reinterpret_cast<const char*>(procName);
    if (std::strcmp(named, "glXSwapBuffers") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&glXSwapBuffers);
    if (std::strcmp(named, "glXGetProcAddressARB") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&glXGetProcAddressARB);
    if (std::strcmp(named, "glXGetProcAddress") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&glXGetProcAddress);
    return real(procName);
}

extern "C" __GLXextFuncPtr glXGetProcAddress(const GLubyte* procName)
{
    return glXGetProcAddressARB(procName);
}

// SFML 2.6 looks up glXGetProcAddressARB in the library it opened as libGL, and everything else
// through that: so it gets this library, whose lookups are the ones above.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): glibc's reserved names
extern "C" void* dlopen(const char* file, int mode)
{
    if (namesLibGL(file))
    {
        static const char anchor = 0;
        Dl_info self{};
        if (dladdr(&anchor, &self) != 0 && self.dli_fname != nullptr)
            return realOpen()(self.dli_fname, mode);
    }
    return realOpen()(file, mode);
}
