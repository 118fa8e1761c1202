#pragma once

#include "Vec3.h"

namespace datafiles {

// How round parts wear their textures: texture point (u, v) lies in the direction at longitude
// 2 pi u (0 on local +x, a quarter turn on local +y) and polar angle pi v (0 at the pole on
// local +z). Mesh making and texture painting both go through it, so that a mouth painted
// below the pole ends up below the pole of the head.
class SphericalMapping {
public:
    static Vec3 direction(float u, float v);
};

}  // namespace datafiles
