/*
 * Turns rows of packed pixels into plain RGBA bytes. rgbaPixels checks the pixel size, makes a
 * Channel from each colour mask, then joins each pixel's bytes into one number, from which the
 * Channels take their bits. The masks apply to that number and not to the bytes in memory, so the
 * byte order is settled before a colour is read.
 */
#include "pixel_layout.h"

#include <stdexcept>

namespace screen
{
namespace
{
// One colour's bits in a pixel, scaled to eight.
class Channel
{
public:
    explicit Channel(unsigned long channelMask) :
    mask(channelMask)
    {
        // With no bit set, the search below for the lowest one would have nothing to stop at.
        if (mask == 0)
            throw std::runtime_error("a picture without one of red, green and blue");
        while (((mask >> shift) & 1UL) == 0)
            ++shift;
        // Counts the unbroken run of ones above the shift: a mask of 0xf800 gives shift 11 and 5
        // bits.
        while (((mask >> (shift + bits)) & 1UL) != 0)
            ++bits;
    }

    [[nodiscard]] std::uint8_t of(unsigned long pixel) const
    {
        const unsigned long value = (pixel & mask) >> shift;
        if (bits >= 8)
            return static_cast<std::uint8_t>(value >> (bits - 8));
        // Fewer bits: the top ones repeated into the bottom, so that all ones is 255.
        const unsigned long maximum = (1UL << bits) - 1;
        // With 5 bits the maximum is 31, so 31 becomes 255 and 16 becomes 131, rounded down.
        return static_cast<std::uint8_t>(value * 255 / maximum);
    }

private:
    unsigned long mask;
    unsigned int shift = 0;
    unsigned int bits = 0;
};
} // namespace

std::vector<std::uint8_t> rgbaPixels(const std::uint8_t* data, const PixelLayout& layout,
                                     unsigned int width, unsigned int height,
                                     std::size_t bytesPerLine)
{
    // Leaves one to four whole bytes a pixel, which fit the 32 bits an unsigned long has at least.
    if (layout.bitsPerPixel % 8 != 0 || layout.bitsPerPixel < 8 || layout.bitsPerPixel > 32)
        throw std::runtime_error("a picture of " + std::to_string(layout.bitsPerPixel) +
                                 " bits a pixel, which the tests cannot read");
    const auto bytes = static_cast<std::size_t>(layout.bitsPerPixel / 8);
    const Channel red(layout.redMask);
    const Channel green(layout.greenMask);
    const Channel blue(layout.blueMask);

    std::vector<std::uint8_t> pixels(std::size_t{width} * height * 4);
    for (std::size_t y = 0; y < height; ++y)
    {
        // Source rows may end in padding, so they are stepped by bytesPerLine; the output rows
        // have none.
        const std::uint8_t* row = data + y * bytesPerLine;
        for (std::size_t x = 0; x < width; ++x)
        {
            const std::uint8_t* in = row + x * bytes;
            // Least significant byte first, the bytes 0x30, 0x20, 0x10, 0x00 give 0x00102030,
            // where a red mask of 0xff0000 finds 0x10.
            unsigned long pixel = 0;
            // From the most significant byte down, wherever the server put it.
            for (std::size_t i = 0; i < bytes; ++i)
                pixel = (pixel << 8) | in[layout.mostSignificantByteFirst ? i : bytes - 1 - i];
            std::uint8_t* out = pixels.data() + (y * width + x) * 4;
            out[0] = red.of(pixel);
            out[1] = green.of(pixel);
            out[2] = blue.of(pixel);
            out[3] = 255;
        }
    }
    return pixels;
}
} // namespace screen
