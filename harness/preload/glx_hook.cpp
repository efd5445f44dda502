#include "glx_hook.h"

#include "next_definition.h"

#include <GL/glx.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
using Open = void* (*)(const char*, int);
using SwapBuffers = void (*)(Display*, GLXDrawable);
using GetProcAddress = __GLXextFuncPtr (*)(const GLubyte*);
using CreateContext = GLXContext (*)(Display*, XVisualInfo*, GLXContext, Bool);
using CreateContextAttribs = GLXContext (*)(Display*, GLXFBConfig, GLXContext, Bool, const int*);
using GetCurrentContext = GLXContext (*)();
using GetString = const GLubyte* (*)(GLenum);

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
        std::fprintf(stderr, "GLX hook: no %s in libGL.so.1: %s\n", name, dlerror());
        std::abort();
    }
    return reinterpret_cast<Function>(function);
}

bool namesLibGL(const char* file)
{
    return file != nullptr &&
           (std::strcmp(file, "libGL.so.1") == 0 || std::strcmp(file, "libGL.so") == 0);
}

// The requests, in plain static storage: the program is single-threaded where it makes contexts,
// and nothing here allocates, so the game's heap is as it would be without the hook.
preload::ContextRequests requests{0, preload::ContextRequests::noneCurrent, {}, {}};
GLXContext made[preload::ContextRequests::maxRequests] = {};
bool framePresentedBefore = false;

void recordRequest(preload::ContextCall call, const int* attributes, GLXContext context)
{
    if (requests.count < preload::ContextRequests::maxRequests)
    {
        preload::ContextRequest& request = requests.requests[requests.count];
        request.call = call;
        request.made = context != nullptr ? 1 : 0;
        request.attributeCount = 0;
        // The list is name-value pairs up to a name of 0 (None).
        for (std::uint32_t i = 0; attributes != nullptr && attributes[i] != 0; i += 2)
        {
            for (std::uint32_t j = i; j < i + 2; ++j)
                if (j < preload::ContextRequest::maxAttributes)
                    request.attributes[j] = attributes[j];
            request.attributeCount = i + 2;
        }
        made[requests.count] = context;
    }
    ++requests.count;
}

// Which request made the context now current: the latest that made it, as the driver may hand
// out a destroyed context's address again.
std::int32_t requestOfCurrentContext()
{
    static const auto current = realGlx<GetCurrentContext>("glXGetCurrentContext");
    const GLXContext context = current();
    for (std::uint32_t i = std::min(requests.count, preload::ContextRequests::maxRequests); i > 0;
         --i)
        if (context != nullptr && made[i - 1] == context)
            return static_cast<std::int32_t>(i - 1);
    return preload::ContextRequests::noneCurrent;
}

// glXCreateContextAttribsARB is the driver's extension, reached only through a lookup: this is
// what the lookups hand out in its place.
GLXContext createContextAttribs(Display* dpy, GLXFBConfig config, GLXContext share, Bool direct,
                                const int* attributes)
{
    static const auto real = reinterpret_cast<CreateContextAttribs>(realGlx<GetProcAddress>(
        "glXGetProcAddressARB")(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    const GLXContext context =
        real != nullptr ? real(dpy, config, share, direct, attributes) : nullptr;
    recordRequest(preload::ContextCall::createContextAttribsArb, attributes, context);
    return context;
}
} // namespace

// Named as in <GL/glx.h> and <dlfcn.h>: these take the place of the OpenGL driver's and the C
// library's functions in the program.

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable)
{
    static const auto real = realGlx<SwapBuffers>("glXSwapBuffers");
    if (!framePresentedBefore)
    {
        framePresentedBefore = true;
        requests.currentAtFirstFrame = requestOfCurrentContext();
        // Which driver draws the game: its own context's word, which a glxinfo beside it, with a
        // context of its own, cannot give.
        static const auto getString = realGlx<GetString>("glGetString");
        const auto* renderer = reinterpret_cast<const char*>(getString(GL_RENDERER));
        std::snprintf(requests.rendererAtFirstFrame, sizeof requests.rendererAtFirstFrame, "%s",
                      renderer != nullptr ? renderer : "");
    }
    real(dpy, drawable);
    preload::framePresented(dpy);
}

extern "C" GLXContext glXCreateContext(Display* dpy, XVisualInfo* visual, GLXContext share,
                                       Bool direct)
{
    static const auto real = realGlx<CreateContext>("glXCreateContext");
    const GLXContext context = real(dpy, visual, share, direct);
    recordRequest(preload::ContextCall::createContext, nullptr, context);
    return context;
}

extern "C" __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* procName)
{
    static const auto real = realGlx<GetProcAddress>("glXGetProcAddressARB");
    const char* const named = reinterpret_cast<const char*>(procName);
    if (std::strcmp(named, "glXSwapBuffers") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&glXSwapBuffers);
    if (std::strcmp(named, "glXCreateContext") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&glXCreateContext);
    if (std::strcmp(named, "glXCreateContextAttribsARB") == 0)
        return reinterpret_cast<__GLXextFuncPtr>(&createContextAttribs);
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

const preload::ContextRequests& preload::contextRequests()
{
    return requests;
}
