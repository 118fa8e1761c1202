/*
 * Supplies repeatable noise and soft-edged shapes for painting textures; no state is kept, so
 * results depend on the arguments alone.
 */
#include "Pattern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace datafiles {

float Pattern::random(int index, int salt)
{
    uint32_t h = static_cast<uint32_t>(index) * 0x9E3779B1u ^ static_cast<uint32_t>(salt) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Only 24 bits are kept because a float holds them exactly; the largest result is just below 1
    // and cannot round up to it.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float Pattern::inside(float signedDistance, float softness)
{
    // The border itself gives 0.5. With a softness of 0.04, coverage is full from -0.02 inwards
    // and gone from 0.02 outwards.
    return std::clamp(0.5f - signedDistance / softness, 0.0f, 1.0f);
}

float Pattern::scatterDistance(float u, float v, int cells, int salt)
{
    const float size = 1.0f / static_cast<float>(cells);
    const int column = static_cast<int>(u * static_cast<float>(cells)),
              row = static_cast<int>(v * static_cast<float>(cells));
    float nearest = 2.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int c = column + dx, r = row + dy;
            // The wrapped cell picks the random numbers while px and py use the unwrapped one:
            // with 8 cells, column -1 borrows the point of column 7 but places it left of u = 0.
            const int cell = ((r + cells) % cells) * cells + (c + cells) % cells;
            const float px = (static_cast<float>(c) + 0.15f + 0.7f * random(2 * cell, salt)) * size;
            const float py = (static_cast<float>(r) + 0.15f + 0.7f * random(2 * cell + 1, salt)) * size;
            nearest = std::min(nearest, std::sqrt((u - px) * (u - px) + (v - py) * (v - py)));
        }
    return nearest;
}

float Pattern::separation(Vec3 a, Vec3 b)
{
    return length(a - b);
}

}  // namespace datafiles
