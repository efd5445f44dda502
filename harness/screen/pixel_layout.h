#ifndef VARNHOLT_HARNESS_PIXEL_LAYOUT_H
#define VARNHOLT_HARNESS_PIXEL_LAYOUT_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace screen
{
// How an X server lays out the pixels of a picture it hands back (XGetImage): in its own byte
// order, and with the window's visual's masks for red, green and blue. A little-endian server
// with a depth-24 visual keeps blue, green, red and an unused byte; a big-endian one (s390x) keeps
// the same word the other way round, and its OpenGL visuals may put the colours elsewhere in it.
struct PixelLayout
{
    int bitsPerPixel;              // 32, 24, 16 or 8
    bool mostSignificantByteFirst; // the server's byte order: MSBFirst
    unsigned long redMask;
    unsigned long greenMask;
    unsigned long blueMask;
};

// The colours of a picture of width by height pixels in that layout, its rows bytesPerLine apart,
// as red, green, blue and an opaque alpha, four bytes a pixel, row by row.
std::vector<std::uint8_t> rgbaPixels(const std::uint8_t* data, const PixelLayout& layout,
                                     unsigned int width, unsigned int height,
                                     std::size_t bytesPerLine);
} // namespace screen

#endif
