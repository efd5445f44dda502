/*
 * Ties a key's press and release to an object's lifetime, switching its repeat setting around
 * them.
 */
#include "held_key.h"

#include "input.h"

#include <stdexcept>

namespace input
{
HeldKey::HeldKey(unsigned long keysym, Repeat repeating) :
key(keysym),
repeat(repeating)
{
    // Set before the press, so that no repeat can slip in.
    if (repeat == Repeat::Off)
        input::setKeyRepeat(key, false);
    input::pressKey(key);
}

HeldKey::~HeldKey()
{
    try
    {
        input::releaseKey(key);
        if (repeat == Repeat::Off)
            input::setKeyRepeat(key, true);
    }
    catch (const std::exception&)
    {
        // The connection is gone, and the key with it.
    }
}

std::optional<HeldKey> holdIf(bool down, unsigned long keysym)
{
    // Built in place, since a HeldKey cannot be copied or moved.
    if (down)
        return std::optional<HeldKey>(std::in_place, keysym);
    return std::nullopt;
}
} // namespace input
