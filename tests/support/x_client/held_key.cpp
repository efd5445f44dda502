#include "held_key.h"

#include "xserver.h"

#include <stdexcept>

HeldKey::HeldKey(unsigned long keysym) :
key(keysym)
{
    xserver::pressKey(key);
}

HeldKey::~HeldKey()
{
    try
    {
        xserver::releaseKey(key);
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
