#pragma once

#include <cstdint>

namespace datafiles {

// One palette colour, eight bits a channel.
struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    friend bool operator==(Rgb, Rgb) = default;
};

}  // namespace datafiles
