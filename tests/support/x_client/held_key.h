#ifndef VARNHOLT_TESTS_HELD_KEY_H
#define VARNHOLT_TESTS_HELD_KEY_H

#include <optional>

// A key held down for as long as the object lives.
class HeldKey
{
public:
    explicit HeldKey(unsigned long keysym);
    ~HeldKey();

    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

private:
    unsigned long key;
};

// The key held for as long as the result lives, when `down`; otherwise nothing, the key untouched.
std::optional<HeldKey> holdIf(bool down, unsigned long keysym);

#endif
