#ifndef VARNHOLT_HARNESS_HELD_KEY_H
#define VARNHOLT_HARNESS_HELD_KEY_H

#include <optional>

namespace input
{
// A key held down for as long as the object lives. Held long enough, it repeats, as on a desktop,
// unless it is held with Repeat::Off: then the press is its one event.
class HeldKey
{
public:
    enum class Repeat
    {
        On,
        Off
    };

    explicit HeldKey(unsigned long keysym, Repeat repeat = Repeat::On);
    ~HeldKey();

    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    unsigned long key;
    Repeat repeat;
};

// The key held for as long as the result lives, when `down`; otherwise nothing, the key untouched.
std::optional<HeldKey> holdIf(bool down, unsigned long keysym);
} // namespace input

#endif
