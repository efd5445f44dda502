#ifndef VARNHOLT_HARNESS_X_SERVER_H
#define VARNHOLT_HARNESS_X_SERVER_H

// The X server the harness works on, which DISPLAY names (a private Xvfb, virtual_display.h),
// through one connection of the harness's own, opened on first use.
namespace display
{
// Waits until the server has handled everything sent to it so far.
void sync();

// Whether the server is Xwayland, where a client cannot move the pointer: XWarpPointer broke the
// connection to Xwayland 22.1.9 here, and moving it through XTest crashed that Xwayland.
bool onXwayland();
} // namespace display

#endif
