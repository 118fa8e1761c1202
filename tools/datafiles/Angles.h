/*
 * Converts degrees to radians in single precision, also in constant expressions.
 */
#pragma once

#include <numbers>

namespace datafiles {

inline constexpr float kPi = std::numbers::pi_v<float>;

inline constexpr float radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

}  // namespace datafiles
