// A cat on the keyboard, on the driven clock: thousands of random keys, chords and pointer moves
// neither break the game nor grow its memory beyond what the OpenGL driver keeps.
#include "play_fixture.h"

#include "bullet.h"
#include "input.h"
#include "sanitizers.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The heap is read below from the C library's main heap, which is the game's thread's. Drawn on
// that thread too, llvmpipe starts no threads of its own that might use it as well.
const std::vector<std::pair<std::string, std::string>> oneThread{{"LP_NUM_THREADS", "0"}};

// What a program's memory did over the second half of a soak, and the frames of that half.
struct Growth
{
    long residentKiB = 0;
    std::int64_t heapBytes = 0;
    std::uint64_t frames = 0;
};

// The game, and then a bare loop that only clears and presents (harness/runner), each under the
// same keys and frames: what the OpenGL driver keeps as frames go by, the loop keeps too, so the
// game is held to what it grows beyond the loop.
class SoakTest : public PlayFixture
{
protected:
    SoakTest() :
    PlayFixture(oneThread)
    {
    }

    // A cat on the keyboard, of the program now running: the same keys, chords, pointer moves and
    // runs of frames every time, from one seed, all of them let go at the end.
    Growth soak()
    {
        const std::vector<unsigned long> keys{
            XK_Left,   XK_Right,   XK_space,     XK_Up,  XK_Down, XK_a,        XK_z,
            XK_Return, XK_Shift_L, XK_Control_L, XK_Tab, XK_1,    XK_BackSpace};
        std::mt19937 random(20261215);
        std::vector<bool> down(keys.size(), false);
        const auto flip = [&](std::size_t key)
        {
            down[key] = !down[key];
            down[key] ? input::pressKey(keys[key]) : input::releaseKey(keys[key]);
        };

        constexpr int rounds = 8000;
        Growth growth;
        std::uint64_t frameSettled = 0;
        for (int round = 0; round < rounds && !HasFatalFailure(); ++round)
        {
            switch (random() % 4)
            {
                case 0: // a chord: two or three keys pressed together
                    for (int i = 0; i < 2 + static_cast<int>(random() % 2); ++i)
                        flip(random() % keys.size());
                    break;
                case 1:
                case 2:
                    flip(random() % keys.size());
                    break;
                default:
                    input::movePointerInto(window, static_cast<int>(random() % 800),
                                           static_cast<int>(random() % 600));
                    break;
            }
            runFrames(1 + random() % 4);
            // By halfway the drawing stack has what it keeps: llvmpipe holds on to one more
            // 64 KiB block of scene data after the first frame that needs it, on arm64 in round
            // 1485; zink on lavapipe keeps more for the game's draws than for a bare loop's
            // until round 2000 to 4000 (150 KB more from round 1000 to 2000, 100 KB more from
            // 2000 to 4000, none from 4000 to 8000).
            if (round == rounds / 2)
            {
                growth.residentKiB = -game->process().residentKiB();
                growth.heapBytes = -static_cast<std::int64_t>(game->heapBytes());
                frameSettled = game->frame();
            }
        }
        for (std::size_t key = 0; key < keys.size(); ++key)
            if (down[key])
                flip(key);
        growth.residentKiB += game->process().residentKiB();
        growth.heapBytes += static_cast<std::int64_t>(game->heapBytes());
        growth.frames = game->frame() - frameSettled;
        return growth;
    }

    // Ends the program now running with Escape, as a player would.
    void quit()
    {
        input::focusWindow(window);
        quitWithEscape();
    }

    // Starts the bare loop where the game was, held after its first frame like the game.
    void startBareLoop()
    {
        game = std::make_unique<runner::DrivenGame>(scratch.path(), oneThread, VARNHOLT_BARE_LOOP);
        window = game->window();
        input::focusWindow(window);
    }
};

TEST_F(SoakTest, ThousandsOfRandomKeysAndMouseMovesNeitherBreakItNorGrowItsMemory)
{
    const Growth played = soak();
    quit();
    ASSERT_FALSE(HasFatalFailure());
    startBareLoop();
    const Growth bare = soak();
    quit();
    ASSERT_FALSE(HasFatalFailure());

    // The enemy alone fired a shot every 50 frames since halfway; every one of them has left the
    // window or landed by now, but for the last few. Bullets kept after that would grow the heap
    // by their size each, at the least.
    const std::uint64_t enemyShots = played.frames / 50;
    const long residentBeyond = played.residentKiB - std::max(bare.residentKiB, 0L);
    const std::int64_t heapBeyond = played.heapBytes - std::max(bare.heapBytes, std::int64_t{0});
    RecordProperty("resident_kib_growth", static_cast<int>(played.residentKiB));
    RecordProperty("resident_kib_growth_of_bare_loop", static_cast<int>(bare.residentKiB));
    RecordProperty("heap_growth_bytes", static_cast<int>(played.heapBytes));
    RecordProperty("heap_growth_bytes_of_bare_loop", static_cast<int>(bare.heapBytes));
    RecordProperty("enemy_shots", static_cast<int>(enemyShots));
    // Under the sanitizers the allocator is AddressSanitizer's own, which the C library's heap
    // never sees, and its quarantine of freed memory fills up slowly, by design.
    if (!sanitizers::active())
    {
        EXPECT_LE(residentBeyond, 256) << "resident memory grew by " << played.residentKiB
                                       << " KiB, the bare loop's by " << bare.residentKiB << " KiB";
        EXPECT_LT(heapBeyond, static_cast<std::int64_t>(enemyShots * sizeof(Bullet) / 4))
            << "the heap grew by " << played.heapBytes << " bytes over " << enemyShots
            << " enemy shots, the bare loop's by " << bare.heapBytes;
    }
}
} // namespace
