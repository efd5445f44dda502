/*
 * Asks the X server about windows: finds one by title, tells its size and whether it can be seen,
 * checks the cursor over it and copies its contents into an SFML image. The id that findWindow
 * returns is what the other functions take, and 0 means that no window was found. Those functions
 * fetch the window's attributes first and throw when that fails.
 */
#include "windows.h"

#include "sfml_harness_compat.h"
#include "x_connection.h"

#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
// Lets a unique_ptr give memory that Xlib allocated back through XFree, not delete.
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
    if (XQueryTree(display::connection(), top, &root, &parent, &children, &count) == 0)
        return 0;
    // Owned from here on, so the list is also freed by the returns inside the loop. A window
    // without children gives a null list, for which the deleter is not run.
    std::unique_ptr<Window, XFreeDeleter> owned(children);

    for (unsigned int i = 0; i < count; ++i)
    {
        // Searching below a child before testing its own title makes an inner window win over a
        // frame with the same title. The title of `top` itself is not compared.
        if (const Window inner = findWindowUnder(children[i], title); inner != 0)
            return inner;
        char* name = nullptr;
        if (XFetchName(display::connection(), children[i], &name) != 0 && name != nullptr)
        {
            // The comparison is kept in a variable because `name` must not be read once it is
            // freed.
            const bool match = title == name;
            XFree(name);
            if (match)
                return children[i];
        }
    }
    return 0;
}
} // namespace

namespace screen
{
unsigned long findWindow(const std::string& title)
{
    return findWindowUnder(DefaultRootWindow(display::connection()), title);
}

WindowState windowState(unsigned long window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display::connection(), window, &attributes) == 0)
        throw std::runtime_error("no such window");

    // IsViewable means that the window and all its ancestors are mapped; a mapped window inside an
    // unmapped one does not count.
    return {attributes.width, attributes.height, attributes.map_state == IsViewable};
}

// Moves the real pointer to the middle of the window and leaves it there.
bool cursorHiddenOver(unsigned long window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display::connection(), window, &attributes) == 0)
        throw std::runtime_error("no such window");

    // Put the pointer over the window and ask what the cursor shows there.
    XWarpPointer(display::connection(), 0, window, 0, 0, 0, 0, attributes.width / 2,
                 attributes.height / 2);
    // Xlib may only have queued the move; XSync sends it and waits until the server has handled
    // it, before the cursor is read.
    XSync(display::connection(), False);
    std::unique_ptr<XFixesCursorImage, XFreeDeleter> cursor(
        XFixesGetCursorImage(display::connection()));
    // Without a cursor image there is no proof that it is hidden, so the answer is no.
    if (!cursor)
        return false;
    // Each pixel is an unsigned long with ARGB in its low 32 bits, so shifting by 24 leaves the
    // alpha. A single pixel that is not fully transparent makes the cursor visible.
    const std::size_t pixels = std::size_t{cursor->width} * cursor->height;
    for (std::size_t i = 0; i < pixels; ++i)
        if ((cursor->pixels[i] >> 24) != 0)
            return false;
    return true;
}

sf::Image grabWindow(unsigned long window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display::connection(), window, &attributes) == 0)
        throw std::runtime_error("no such window");
    const auto width = static_cast<unsigned int>(attributes.width);
    const auto height = static_cast<unsigned int>(attributes.height);

    // The server refuses this for a window that is not viewable.
    XImage* shot =
        XGetImage(display::connection(), window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (shot == nullptr)
        throw std::runtime_error("cannot read the window back");

    // A depth-24 screen keeps a pixel in four bytes: blue, green, red and one unused.
    if (shot->bits_per_pixel != 32 || shot->byte_order != LSBFirst || shot->red_mask != 0xff0000 ||
        shot->green_mask != 0xff00 || shot->blue_mask != 0xff)
    {
        // `shot` is a plain pointer, so it has to be destroyed before this throw too.
        XDestroyImage(shot);
        throw std::runtime_error("unexpected pixel format (the screen must have depth 24)");
    }
    std::vector<std::uint8_t> pixels(std::size_t{width} * height * 4);
    const auto stride = static_cast<std::size_t>(shot->bytes_per_line);
    for (std::size_t y = 0; y < height; ++y)
    {
        for (std::size_t x = 0; x < width; ++x)
        {
            // Pure red is stored as 0, 0, 255 and an unused byte, and comes out as 255, 0, 0, 255.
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
} // namespace screen
