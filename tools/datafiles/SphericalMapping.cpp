/*
 * Turns a texture coordinate into a unit vector; sin(polar) shrinks the circle of longitudes
 * towards both poles.
 */
#include "SphericalMapping.h"

#include "Angles.h"

#include <cmath>

namespace datafiles {

Vec3 SphericalMapping::direction(float u, float v)
{
    const float longitude = 2.0f * kPi * u, polar = kPi * v;
    return {std::sin(polar) * std::cos(longitude), std::sin(polar) * std::sin(longitude), std::cos(polar)};
}

}  // namespace datafiles
