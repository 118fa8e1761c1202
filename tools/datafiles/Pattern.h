#pragma once

#include "Vec3.h"

namespace datafiles {

// Small building blocks of the painted textures.
class Pattern {
public:
    // A fixed pseudo-random number in [0, 1) for (index, salt): the same on every build.
    static float random(int index, int salt);
    // Coverage of a shape at a point `signedDistance` from its border (negative inside): 1
    // inside, 0 outside, with a soft step `softness` wide so edges do not stair-step.
    static float inside(float signedDistance, float softness);
    // Distance from (u, v) to the nearest of `count` scattered points of a texture that repeats
    // in both directions, so patterns meet seamlessly at the texture's edges.
    static float scatterDistance(float u, float v, int count, int salt);
    // The angle between two unit directions, in radians.
    static float angle(Vec3 a, Vec3 b);
};

}  // namespace datafiles
