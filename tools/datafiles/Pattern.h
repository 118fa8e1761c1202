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
    // Distance from (u, v) to the nearest of the scattered points of a texture that repeats in
    // both directions, so patterns meet seamlessly at its edges: one point at a random place in
    // each cell of a cells x cells grid, which spreads them evenly without clumps.
    static float scatterDistance(float u, float v, int cells, int salt);
    // How far apart two unit directions are: the straight line between their tips, which for
    // the small distances painted is the angle in radians.
    static float separation(Vec3 a, Vec3 b);
};

}  // namespace datafiles
