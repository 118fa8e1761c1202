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
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float Pattern::inside(float signedDistance, float softness)
{
    return std::clamp(0.5f - signedDistance / softness, 0.0f, 1.0f);
}

float Pattern::scatterDistance(float u, float v, int count, int salt)
{
    float nearest = 2.0f;
    for (int i = 0; i < count; ++i) {
        float du = std::abs(u - random(2 * i, salt)), dv = std::abs(v - random(2 * i + 1, salt));
        du = std::min(du, 1.0f - du);
        dv = std::min(dv, 1.0f - dv);
        nearest = std::min(nearest, std::sqrt(du * du + dv * dv));
    }
    return nearest;
}

float Pattern::angle(Vec3 a, Vec3 b) { return std::acos(std::clamp(dot(a, b), -1.0f, 1.0f)); }

}  // namespace datafiles
