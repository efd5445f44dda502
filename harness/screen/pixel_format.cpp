/*
 * Asks the X server, through GLX, what its visuals give OpenGL. Both public readers have Xlib list
 * the visuals that match a template, one by a window's visual and screen, the other by screen
 * alone. Each match goes to formatOf, which queries one attribute at a time through a glXGetConfig
 * pointer that is looked up on first use.
 */
#include "pixel_format.h"

#include "x_connection.h"

#include <GL/glx.h>
#include <X11/Xutil.h>

#include <dlfcn.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>

namespace
{
using GetConfig = int (*)(Display*, XVisualInfo*, int, int*);

// XGetVisualInfo returns one block allocated by Xlib, so a single XFree releases the whole array;
// delete would be wrong.
struct XFreeDeleter
{
    void operator()(void* data) const { XFree(data); }
};

// glXGetConfig, from libGL opened here: the harness links no OpenGL of its own, and only the
// tests that read a pixel format load it.
GetConfig getConfig()
{
    // Looked up once; if the lookup throws, the static stays unset and the next call tries again.
    // The library is never closed, which keeps the pointer valid.
    static const GetConfig function = []
    {
        void* const libGL = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
        void* const found = libGL != nullptr ? dlsym(libGL, "glXGetConfig") : nullptr;
        if (found == nullptr)
            throw std::runtime_error(std::string("no glXGetConfig in libGL.so.1: ") + dlerror());
        return reinterpret_cast<GetConfig>(found);
    }();
    return function;
}

screen::PixelFormat formatOf(XVisualInfo& visual)
{
    const auto read = [&](int attribute)
    {
        int value = 0;
        const int error = getConfig()(display::connection(), &visual, attribute, &value);
        if (error == GLX_NO_EXTENSION)
            throw std::runtime_error("the X server has no GLX");
        // Any other error, such as an attribute GLX does not know, reads as 0.
        return error == 0 ? value : 0;
    };
    screen::PixelFormat format;
    format.openGL = read(GLX_USE_GL) != 0;
    // The other fields keep their zero defaults, so all visuals without OpenGL compare equal.
    if (!format.openGL)
        return format;
    format.rgba = read(GLX_RGBA) != 0;
    format.doubleBuffered = read(GLX_DOUBLEBUFFER) != 0;
    format.red = read(GLX_RED_SIZE);
    format.green = read(GLX_GREEN_SIZE);
    format.blue = read(GLX_BLUE_SIZE);
    format.alpha = read(GLX_ALPHA_SIZE);
    format.depth = read(GLX_DEPTH_SIZE);
    format.stencil = read(GLX_STENCIL_SIZE);
    format.sampleBuffers = read(GLX_SAMPLE_BUFFERS);
    format.samples = read(GLX_SAMPLES);
    return format;
}

auto fields(const screen::PixelFormat& format)
{
    // A tuple of references, valid only while format lives. A field left out here would be ignored
    // by both comparisons.
    return std::tie(format.openGL, format.rgba, format.doubleBuffered, format.red, format.green,
                    format.blue, format.alpha, format.depth, format.stencil, format.sampleBuffers,
                    format.samples);
}
} // namespace

namespace screen
{
bool operator==(const PixelFormat& left, const PixelFormat& right)
{
    return fields(left) == fields(right);
}

bool operator!=(const PixelFormat& left, const PixelFormat& right)
{
    return !(left == right);
}

std::ostream& operator<<(std::ostream& out, const PixelFormat& format)
{
    if (!format.openGL)
        return out << "no OpenGL";
    // For example: "RGBA 8/8/8/0, depth 24, stencil 8, double-buffered, 0 sample buffers of 0
    // samples".
    return out << (format.rgba ? "RGBA " : "colour-index ") << format.red << '/' << format.green
               << '/' << format.blue << '/' << format.alpha << ", depth " << format.depth
               << ", stencil " << format.stencil << ", "
               << (format.doubleBuffered ? "double" : "single") << "-buffered, "
               << format.sampleBuffers << " sample buffers of " << format.samples << " samples";
}

PixelFormat pixelFormat(unsigned long window)
{
    const XWindowAttributes attributes = display::windowAttributes(window);
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    wanted.screen = XScreenNumberOfScreen(attributes.screen);
    int count = 0;
    // Only the fields named in the mask are matched; the zeros in the rest of the template are
    // ignored.
    const std::unique_ptr<XVisualInfo, XFreeDeleter> visual(
        XGetVisualInfo(display::connection(), VisualIDMask | VisualScreenMask, &wanted, &count));
    if (!visual || count < 1)
        throw std::runtime_error("the window's visual is not on its screen");
    return formatOf(*visual);
}

std::vector<PixelFormat> offeredPixelFormats()
{
    XVisualInfo wanted{};
    wanted.screen = DefaultScreen(display::connection());
    int count = 0;
    const std::unique_ptr<XVisualInfo, XFreeDeleter> visuals(
        XGetVisualInfo(display::connection(), VisualScreenMask, &wanted, &count));
    std::vector<PixelFormat> formats;
    // A null result skips the loop and gives an empty list.
    for (int i = 0; visuals && i < count; ++i)
        formats.push_back(formatOf(visuals.get()[i]));
    return formats;
}
} // namespace screen
