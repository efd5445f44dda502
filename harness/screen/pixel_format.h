#ifndef VARNHOLT_HARNESS_PIXEL_FORMAT_H
#define VARNHOLT_HARNESS_PIXEL_FORMAT_H

#include <ostream>
#include <vector>

// What OpenGL draws into a window with, read from outside the program as any X client can: the
// window's visual, and what GLX says that visual gives OpenGL (glXGetConfig).
namespace screen
{
struct PixelFormat
{
    bool openGL = false; // drawable by OpenGL at all; the rest is zero when not
    bool rgba = false;   // true colour, not colour-index
    bool doubleBuffered = false;
    int red = 0; // bits of each channel and buffer
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
    int sampleBuffers = 0; // 1 for a multisampled (antialiased) visual
    int samples = 0;
};

bool operator==(const PixelFormat& left, const PixelFormat& right);
bool operator!=(const PixelFormat& left, const PixelFormat& right);
std::ostream& operator<<(std::ostream& out, const PixelFormat& format);

// The pixel format of the window's visual; throws when the window has gone, or when the server
// or this machine has no GLX to ask.
PixelFormat pixelFormat(unsigned long window);

// The pixel formats of every visual of the default screen, in the server's order.
std::vector<PixelFormat> offeredPixelFormats();
} // namespace screen

#endif
