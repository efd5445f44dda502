#ifndef VARNHOLT_HARNESS_SWAP_HOOK_H
#define VARNHOLT_HARNESS_SWAP_HOOK_H

#include <X11/Xlib.h>

// Sees every frame an unmodified program presents through GLX, for a library preloaded into it
// (LD_PRELOAD): the driven clock of the play tests and the benchmarks' frame counter.
//
// A program reaches the swap in one of two ways. SFML 2.5 links libGL and calls glXSwapBuffers,
// which the preloaded library's own definition takes the place of. SFML 2.6 opens libGL itself
// and looks the swap up through glXGetProcAddressARB; asked to open libGL, it gets the preloaded
// library instead, whose lookups hand out its own swap. Either way the real swap comes from a
// libGL that the hook opens by name, so it never depends on what the program or the linker
// happened to load.
//
// The library that links the hook defines preload::framePresented.
namespace preload
{
// Called on the presenting thread once the real swap has returned.
void framePresented(Display* display);
} // namespace preload

#endif
