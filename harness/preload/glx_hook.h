#ifndef VARNHOLT_HARNESS_GLX_HOOK_H
#define VARNHOLT_HARNESS_GLX_HOOK_H

#include "context_requests.h"

#include <X11/Xlib.h>

// Sees every OpenGL context an unmodified program asks GLX for, and every frame it presents, for a
// library preloaded into it (LD_PRELOAD): the driven clock of the play tests and the benchmarks'
// frame counter.
//
// A program reaches GLX in one of two ways. SFML 2.5 links libGL and calls glXSwapBuffers and
// glXCreateContext, which the preloaded library's own definitions take the place of, and looks up
// glXCreateContextAttribsARB through glXGetProcAddressARB, which the library defines too. SFML 2.6
// and 3 open libGL themselves and look every function up through glXGetProcAddress(ARB); asked to
// open libGL, they get the preloaded library instead, whose lookups hand out its own functions.
// Either way the real functions come from a libGL that the hook opens by name, so it never
// depends on what the program or the linker happened to load.
//
// The library that links the hook defines preload::framePresented.
namespace preload
{
// Called on the presenting thread once the real swap has returned.
void framePresented(Display* display);

// The contexts asked for so far, and which was current at the first frame.
const ContextRequests& contextRequests();
} // namespace preload

#endif
