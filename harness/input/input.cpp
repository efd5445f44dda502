#include "input.h"

#include "x_connection.h"
#include "x_server.h"

#include <X11/extensions/XTest.h>

#include <stdexcept>

namespace
{
KeyCode keyCode(unsigned long keysym)
{
    const KeyCode code = XKeysymToKeycode(display::connection(), keysym);
    if (code == 0)
        throw std::runtime_error("no key code for keysym");
    return code;
}

void fakeKey(unsigned long keysym, bool down)
{
    XTestFakeKeyEvent(display::connection(), keyCode(keysym), down ? True : False, CurrentTime);
    display::sync();
}
} // namespace

namespace input
{
void pressKey(unsigned long keysym)
{
    fakeKey(keysym, true);
}

void releaseKey(unsigned long keysym)
{
    fakeKey(keysym, false);
}

void setKeyRepeat(unsigned long keysym, bool repeats)
{
    XKeyboardControl control{};
    control.key = keyCode(keysym);
    control.auto_repeat_mode = repeats ? AutoRepeatModeOn : AutoRepeatModeOff;
    XChangeKeyboardControl(display::connection(), KBKey | KBAutoRepeatMode, &control);
    display::sync();
}

void movePointerInto(unsigned long window, int x, int y)
{
    XWarpPointer(display::connection(), 0, window, 0, 0, 0, 0, x, y);
    display::sync();
}

void sendCloseRequest(unsigned long window)
{
    Display* const server = display::connection();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(server, window, False, NoEventMask, &event);
    display::sync();
}

void focusWindow(unsigned long window)
{
    Display* const server = display::connection();
    if (!display::onXwayland())
    {
        XSetInputFocus(server, window, RevertToPointerRoot, CurrentTime);
        display::sync();
        return;
    }
    // Under Xwayland the focus is the compositor's: set by a client, it becomes None once that
    // window goes, and then no key reaches any window. Left alone, keys go to the window under the
    // pointer, which is where a headless Weston puts a new window; nothing here can move it.
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int buttons = 0;
    XQueryPointer(server, window, &root, &child, &x, &y, &windowX, &windowY, &buttons);
    const XWindowAttributes attributes = display::windowAttributes(window);
    if (windowX < 0 || windowY < 0 || windowX >= attributes.width || windowY >= attributes.height)
        throw std::runtime_error("under Xwayland the pointer must be over the window for keys to "
                                 "reach it, and it is not");
}

void resizeWindow(unsigned long window, unsigned int width, unsigned int height)
{
    XMoveResizeWindow(display::connection(), window, 0, 0, width, height);
    display::sync();
}
} // namespace input
