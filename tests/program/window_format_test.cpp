// The game's window as OpenGL draws into it, read from outside the game as any X client can: the
// window's visual, and what GLX says that visual gives OpenGL. The game asks for 32 bits per pixel
// and no depth buffer, stencil buffer or antialiasing; each of those asked otherwise picks a
// visual that differs, where the server offers one.
#include "game_process.h"
#include "game_under_test.h"
#include "pixel_format.h"
#include "scratch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace
{
// What the game's window must give OpenGL: true colour, 8 bits a channel, alpha included,
// double-buffered, and nothing else.
screen::PixelFormat theGamesFormat()
{
    screen::PixelFormat format;
    format.openGL = true;
    format.rgba = true;
    format.doubleBuffered = true;
    format.red = 8;
    format.green = 8;
    format.blue = 8;
    format.alpha = 8;
    return format;
}

// A window that asked for something else would get a visual with this, if the server has one.
struct OtherRequest
{
    const char* asked;
    bool (*gets)(const screen::PixelFormat&);
};

const OtherRequest otherRequests[] = {
    {"antialiasing", [](const screen::PixelFormat& format) { return format.sampleBuffers > 0; }},
    {"depth bits", [](const screen::PixelFormat& format) { return format.depth > 0; }},
    {"stencil bits", [](const screen::PixelFormat& format) { return format.stencil > 0; }},
    {"16 or 24 bits per pixel",
     [](const screen::PixelFormat& format) { return format.alpha == 0; }},
};

TEST(WindowFormatTest, ItsVisualIsRgba8888DoubleBufferedWithNoDepthStencilOrSamples)
{
    if (runner::playsWindowsBuild())
        GTEST_SKIP() << "under Wine the X window titled Varnholt is not the OpenGL drawable: "
                        "Wine picks the pixel format and draws through a window of its own";

    // First, which other requests this server could tell apart from the game's.
    const std::vector<screen::PixelFormat> offered = screen::offeredPixelFormats();
    ASSERT_TRUE(std::find(offered.begin(), offered.end(), theGamesFormat()) != offered.end())
        << "the server offers no visual of the game's format, " << theGamesFormat();
    std::string cannotTell;
    for (const OtherRequest& other : otherRequests)
    {
        const bool picked = std::any_of(offered.begin(), offered.end(),
                                        [&](const screen::PixelFormat& format) {
                                            return format.openGL && format.rgba &&
                                                   format.doubleBuffered && other.gets(format);
                                        });
        if (!picked)
            cannotTell += std::string(cannotTell.empty() ? "" : ", ") + other.asked;
    }
    if (!cannotTell.empty())
        std::cout << "This X server offers no double-buffered RGBA visual with what a window "
                     "that asked for these would get, so this test cannot tell them from the "
                     "game's own request: "
                  << cannotTell << '\n';

    const os::ScratchDirectory scratch;
    runner::GameProcess game(scratch.path());
    const unsigned long window = game.waitForWindow();
    ASSERT_NE(window, 0u) << game.report();
    EXPECT_EQ(screen::pixelFormat(window), theGamesFormat()) << game.report();
}
} // namespace
