#include "xserver.h"

#include "sfml_test_compat.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/Xrandr.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
// Windows come and go while a test looks at them (a game that has ended, a window manager's
// frame): a request about a window that is gone fails, and the caller sees an empty answer, where
// Xlib's own handler would end the test program.
XErrorHandler xlibHandler = nullptr;

int ignoreVanishedWindows(Display* connection, XErrorEvent* error)
{
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        error->error_code == BadMatch)
        return 0;
    return xlibHandler(connection, error);
}

// One connection of our own, opened on first use, on whatever DISPLAY names by then.
Display* display()
{
    static Display* const connection = []
    {
        Display* opened = XOpenDisplay(nullptr);
        if (opened == nullptr)
            throw std::runtime_error("cannot open the X display");
        xlibHandler = XSetErrorHandler(&ignoreVanishedWindows);
        return opened;
    }();
    return connection;
}

KeyCode keyCode(unsigned long keysym)
{
    const KeyCode code = XKeysymToKeycode(display(), keysym);
    if (code == 0)
        throw std::runtime_error("no key code for keysym");
    return code;
}

void fakeKey(unsigned long keysym, bool down)
{
    XTestFakeKeyEvent(display(), keyCode(keysym), down ? True : False, CurrentTime);
    XSync(display(), False);
}

struct XFreeDeleter
{
    void operator()(void* data) const { XFree(data); }
};

// The deepest window under `top` with this title: under a window manager, the game's own window
// sits inside a frame of the manager's.
Window findWindowUnder(Window top, const std::string& title)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display(), top, &root, &parent, &children, &count) == 0)
        return 0;
    std::unique_ptr<Window, XFreeDeleter> owned(children);

    for (unsigned int i = 0; i < count; ++i)
    {
        if (const Window inner = findWindowUnder(children[i], title); inner != 0)
            return inner;
        char* name = nullptr;
        if (XFetchName(display(), children[i], &name) != 0 && name != nullptr)
        {
            const bool match = title == name;
            XFree(name);
            if (match)
                return children[i];
        }
    }
    return 0;
}
} // namespace

namespace xserver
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
    XChangeKeyboardControl(display(), KBKey | KBAutoRepeatMode, &control);
    XSync(display(), False);
}

void movePointerInto(unsigned long window, int x, int y)
{
    XWarpPointer(display(), 0, window, 0, 0, 0, 0, x, y);
    XSync(display(), False);
}

void sendCloseRequest(unsigned long window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display(), window, False, NoEventMask, &event);
    XSync(display(), False);
}

void sync()
{
    XSync(display(), False);
}

unsigned long findWindow(const std::string& title)
{
    return findWindowUnder(DefaultRootWindow(display()), title);
}

WindowState windowState(unsigned long window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display(), window, &attributes) == 0)
        throw std::runtime_error("no such window");

    return {attributes.width, attributes.height, attributes.map_state == IsViewable};
}

bool cursorHiddenOver(unsigned long window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display(), window, &attributes) == 0)
        throw std::runtime_error("no such window");

    // Put the pointer over the window and ask what the cursor shows there.
    XWarpPointer(display(), 0, window, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
    XSync(display(), False);
    std::unique_ptr<XFixesCursorImage, XFreeDeleter> cursor(XFixesGetCursorImage(display()));
    if (!cursor)
        return false;
    const std::size_t pixels = std::size_t{cursor->width} * cursor->height;
    for (std::size_t i = 0; i < pixels; ++i)
        if ((cursor->pixels[i] >> 24) != 0)
            return false;
    return true;
}

bool onXwayland()
{
    // Its screen's outputs are named after it ("XWAYLAND0", ...); the XWAYLAND extension only
    // came with Xwayland 23.1.
    std::unique_ptr<XRRScreenResources, decltype(&XRRFreeScreenResources)> screen(
        XRRGetScreenResources(display(), DefaultRootWindow(display())), &XRRFreeScreenResources);
    for (int i = 0; screen && i < screen->noutput; ++i)
    {
        std::unique_ptr<XRROutputInfo, decltype(&XRRFreeOutputInfo)> output(
            XRRGetOutputInfo(display(), screen.get(), screen->outputs[i]), &XRRFreeOutputInfo);
        if (output && std::strncmp(output->name, "XWAYLAND", 8) == 0)
            return true;
    }
    return false;
}

void focusWindow(unsigned long window)
{
    if (!onXwayland())
    {
        XSetInputFocus(display(), window, RevertToPointerRoot, CurrentTime);
        XSync(display(), False);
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
    XQueryPointer(display(), window, &root, &child, &x, &y, &windowX, &windowY, &buttons);
    const WindowState state = windowState(window);
    if (windowX < 0 || windowY < 0 || windowX >= state.width || windowY >= state.height)
        throw std::runtime_error("under Xwayland the pointer must be over the window for keys to "
                                 "reach it, and it is not");
}

void resizeWindow(unsigned long window, unsigned int width, unsigned int height)
{
    XMoveResizeWindow(display(), window, 0, 0, width, height);
    XSync(display(), False);
}

sf::Image grabWindow(unsigned long window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display(), window, &attributes) == 0)
        throw std::runtime_error("no such window");
    const auto width = static_cast<unsigned int>(attributes.width);
    const auto height = static_cast<unsigned int>(attributes.height);

    XImage* shot = XGetImage(display(), window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (shot == nullptr)
        throw std::runtime_error("cannot read the window back");

    // A depth-24 screen keeps a pixel in four bytes: blue, green, red and one unused.
    if (shot->bits_per_pixel != 32 || shot->byte_order != LSBFirst || shot->red_mask != 0xff0000 ||
        shot->green_mask != 0xff00 || shot->blue_mask != 0xff)
    {
        XDestroyImage(shot);
        throw std::runtime_error("unexpected pixel format (the screen must have depth 24)");
    }
    std::vector<std::uint8_t> pixels(std::size_t{width} * height * 4);
    const auto stride = static_cast<std::size_t>(shot->bytes_per_line);
    for (std::size_t y = 0; y < height; ++y)
    {
        for (std::size_t x = 0; x < width; ++x)
        {
            const std::size_t in = y * stride + x * 4;
            const std::size_t out = (y * width + x) * 4;
            pixels[out + 0] = static_cast<std::uint8_t>(shot->data[in + 2]);
            pixels[out + 1] = static_cast<std::uint8_t>(shot->data[in + 1]);
            pixels[out + 2] = static_cast<std::uint8_t>(shot->data[in + 0]);
            pixels[out + 3] = 255;
        }
    }
    XDestroyImage(shot);

    return sfmlCompat::imageOf({width, height}, pixels.data());
}
} // namespace xserver
