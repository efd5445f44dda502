#include "held_key.h"

#include "xserver.h"

#include <stdexcept>

HeldKey::HeldKey(unsigned long keysym, Repeat repeating) :
key(keysym),
repeat(repeating)
{
    if (repeat == Repeat::Off)
        xserver::setKeyRepeat(key, false);
    xserver::pressKey(key);
}

HeldKey::~HeldKey()
{
    try
    {
        xserver::releaseKey(key);
        if (repeat == Repeat::Off)
            xserver::setKeyRepeat(key, true);
    }
    catch (const std::exception&)
    {
        // The connection is gone, and the key with it.
    }
}

std::optional<HeldKey> holdIf(bool down, unsigned long keysym)
{
    if (down)
        return std::optional<HeldKey>(std::in_place, keysym);
    return std::nullopt;
}
