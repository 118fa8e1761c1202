#include "workspace/characters/AnimationEntry.h"

#include <cstdio>

std::string TAnimationEntry::Name(int32_t character, int32_t animation)
{
    // Only the animation's low byte, taken as signed, names the letter; any number then gives
    // some 8-bit character rather than an out-of-range one.
    const int letter = static_cast<int8_t>(static_cast<uint8_t>(animation & 0xFF)) + 64;
    char name[16];
    std::snprintf(name, sizeof name, "%02d%c", static_cast<int>(character), letter);
    return name;
}
