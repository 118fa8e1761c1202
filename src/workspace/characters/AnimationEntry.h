#pragma once

#include <cstdint>
#include <string>

// Names the animation archive's entries: the character number as a decimal of at least two
// digits, then the letter of the animation (1 is A, 2 is B, ...).
class TAnimationEntry {
public:
    static std::string Name(int32_t character, int32_t animation);
};
