// A cat on the keyboard, on the driven clock: thousands of random keys, chords and pointer moves
// neither break the game nor grow its memory.
#include "play_fixture.h"

#include "bullet.h"
#include "input.h"
#include "sanitizers.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace
{
// The heap is read below from the C library's main heap, which is the game's thread's. Drawn on
// that thread too, llvmpipe starts no threads of its own that might use it as well.
class SoakTest : public PlayFixture
{
protected:
    SoakTest() :
    PlayFixture({{"LP_NUM_THREADS", "0"}})
    {
    }
};

TEST_F(SoakTest, ThousandsOfRandomKeysAndMouseMovesNeitherBreakItNorGrowItsMemory)
{
    const std::vector<unsigned long> keys{XK_Left, XK_Right, XK_space,    XK_Up,      XK_Down,
                                          XK_a,    XK_z,     XK_Return,   XK_Shift_L, XK_Control_L,
                                          XK_Tab,  XK_1,     XK_BackSpace};
    std::mt19937 random(20261215);
    std::vector<bool> down(keys.size(), false);
    const auto flip = [&](std::size_t key)
    {
        down[key] = !down[key];
        down[key] ? input::pressKey(keys[key]) : input::releaseKey(keys[key]);
    };

    constexpr int rounds = 4000;
    long settled = -1;
    std::uint64_t heapSettled = 0;
    std::uint64_t frameSettled = 0;
    for (int round = 0; round < rounds; ++round)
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
        // By halfway the drawing stack has what it keeps: llvmpipe holds on to one more 64 KiB
        // block of scene data after the first frame that needs it, on arm64 in round 1485.
        if (round == rounds / 2)
        {
            settled = game->process().residentKiB();
            heapSettled = game->heapBytes();
            frameSettled = game->frame();
        }
    }
    for (std::size_t key = 0; key < keys.size(); ++key)
        if (down[key])
            flip(key);

    const long after = game->process().residentKiB();
    // The enemy alone fired a shot every 50 frames since; every one of them has left the window
    // or landed by now, but for the last few. Bullets kept after that would grow the heap by
    // their size each, at the least.
    const std::uint64_t enemyShots = (game->frame() - frameSettled) / 50;
    const std::uint64_t heapGrowth =
        game->heapBytes() > heapSettled ? game->heapBytes() - heapSettled : 0;
    RecordProperty("resident_kib_settled", static_cast<int>(settled));
    RecordProperty("resident_kib_after", static_cast<int>(after));
    RecordProperty("heap_growth_bytes", static_cast<int>(heapGrowth));
    RecordProperty("enemy_shots", static_cast<int>(enemyShots));
    // Under the sanitizers the allocator is AddressSanitizer's own, which the C library's heap
    // never sees, and its quarantine of freed memory fills up slowly, by design.
    if (!sanitizers::active())
    {
        EXPECT_LE(after - settled, 256)
            << "resident memory grew from " << settled << " KiB to " << after << " KiB";
        EXPECT_LT(heapGrowth, enemyShots * sizeof(Bullet) / 4)
            << "the heap grew by " << heapGrowth << " bytes over " << enemyShots << " enemy shots";
    }
    input::focusWindow(window);
    quitWithEscape();
}
} // namespace
