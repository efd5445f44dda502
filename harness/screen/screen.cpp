#include "screen.h"

#include "pixel_layout.h"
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
struct XFreeDeleter
{
    void operator()(void* data) const { XFree(data); }
};

struct ImageDeleter
{
    void operator()(XImage* image) const { XDestroyImage(image); }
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
    std::unique_ptr<Window, XFreeDeleter> owned(children);

    for (unsigned int i = 0; i < count; ++i)
    {
        if (const Window inner = findWindowUnder(children[i], title); inner != 0)
            return inner;
        char* name = nullptr;
        if (XFetchName(display::connection(), children[i], &name) != 0 && name != nullptr)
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

namespace screen
{
unsigned long findWindow(const std::string& title)
{
    return findWindowUnder(DefaultRootWindow(display::connection()), title);
}

WindowState windowState(unsigned long window)
{
    const XWindowAttributes attributes = display::windowAttributes(window);
    return {attributes.width, attributes.height, attributes.map_state == IsViewable};
}

bool cursorHidden()
{
    std::unique_ptr<XFixesCursorImage, XFreeDeleter> cursor(
        XFixesGetCursorImage(display::connection()));
    if (!cursor)
        return false;
    const std::size_t pixels = std::size_t{cursor->width} * cursor->height;
    for (std::size_t i = 0; i < pixels; ++i)
        if ((cursor->pixels[i] >> 24) != 0)
            return false;
    return true;
}

sf::Image grabWindow(unsigned long window)
{
    const XWindowAttributes attributes = display::windowAttributes(window);
    const auto width = static_cast<unsigned int>(attributes.width);
    const auto height = static_cast<unsigned int>(attributes.height);

    const std::unique_ptr<XImage, ImageDeleter> shot(
        XGetImage(display::connection(), window, 0, 0, width, height, AllPlanes, ZPixmap));
    if (!shot)
        throw std::runtime_error("cannot read the window back");

    // The colours as the screen shows them, in the server's byte order: a big-endian server
    // (s390x) hands back its own. A window of the screen's depth is kept and shown in the screen's
    // own pixel format, whatever masks its visual declares: an s390x Xvfb declares its OpenGL
    // visuals' masks byte-swapped (red 0xff00, blue 0xff000000, beyond depth 24), while what is
    // drawn in them, and shown, is in the screen's 0xff0000/0xff00/0xff.
    const Visual* format = attributes.depth == DefaultDepthOfScreen(attributes.screen)
                               ? DefaultVisualOfScreen(attributes.screen)
                               : attributes.visual;
    const PixelLayout layout{shot->bits_per_pixel, shot->byte_order == MSBFirst, format->red_mask,
                             format->green_mask, format->blue_mask};
    const std::vector<std::uint8_t> pixels =
        rgbaPixels(reinterpret_cast<const std::uint8_t*>(shot->data), layout, width, height,
                   static_cast<std::size_t>(shot->bytes_per_line));
    return sfmlCompat::imageOf({width, height}, pixels.data());
}
} // namespace screen
