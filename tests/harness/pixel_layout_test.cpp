// The screen reader's pixels in whatever layout the X server hands them back: its byte order and
// the window's visual's masks, as little-endian (amd64) and big-endian (s390x) servers have them.
#include "named_case.h"
#include "pixel_layout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// Two pixels in every case: red 0x12, green 0x34, blue 0x56, then pure red.
const std::vector<std::uint8_t> drawn{0x12, 0x34, 0x56, 0xff, 0xff, 0x00, 0x00, 0xff};

struct LayoutCase : NamedCase
{
    screen::PixelLayout layout;
    std::vector<std::uint8_t> bytes; // the two pixels, as the server sends them
    std::vector<std::uint8_t> seen = drawn;
};

class PixelLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

INSTANTIATE_TEST_SUITE_P(
    ServerPixels, PixelLayoutTest,
    ::testing::Values(LayoutCase{{"LittleEndianDepth24"},
                                 {32, false, 0xff0000, 0xff00, 0xff},
                                 {0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0xff, 0x00}},
                      LayoutCase{{"BigEndianDepth24"},
                                 {32, true, 0xff0000, 0xff00, 0xff},
                                 {0x00, 0x12, 0x34, 0x56, 0x00, 0xff, 0x00, 0x00}},
                      LayoutCase{{"BigEndianOpenGLVisual"},
                                 {32, true, 0xff00, 0xff0000, 0xff000000},
                                 {0x56, 0x34, 0x12, 0x00, 0x00, 0x00, 0xff, 0x00}},
                      LayoutCase{{"LittleEndianThreeBytes"},
                                 {24, false, 0xff0000, 0xff00, 0xff},
                                 {0x56, 0x34, 0x12, 0x00, 0x00, 0xff}},
                      // 5, 6 and 5 bits keep 0x12, 0x34, 0x56 as 2 of 31, 13 of 63 and 10 of 31,
                      // which read back as 16, 52 and 82; pure red stays pure.
                      LayoutCase{{"BigEndianSixteenBits"},
                                 {16, true, 0xf800, 0x07e0, 0x1f},
                                 {0x11, 0xaa, 0xf8, 0x00},
                                 {16, 52, 82, 0xff, 0xff, 0x00, 0x00, 0xff}}),
    CaseName());

TEST_P(PixelLayoutTest, ColoursComeOutAsTheGameDrewThem)
{
    const LayoutCase& row = GetParam();
    EXPECT_EQ(screen::rgbaPixels(row.bytes.data(), row.layout, 2, 1, row.bytes.size()), row.seen);
}

TEST(PixelLayout, RowsAreReadBytesPerLineApart)
{
    // One pixel a row, little-endian depth 24, each row padded to eight bytes.
    const std::vector<std::uint8_t> bytes{0x56, 0x34, 0x12, 0x00, 0xee, 0xee, 0xee, 0xee,
                                          0x00, 0x00, 0xff, 0x00, 0xee, 0xee, 0xee, 0xee};
    const std::vector<std::uint8_t> pixels =
        screen::rgbaPixels(bytes.data(), {32, false, 0xff0000, 0xff00, 0xff}, 1, 2, 8);
    EXPECT_EQ(pixels, drawn);
}
} // namespace
