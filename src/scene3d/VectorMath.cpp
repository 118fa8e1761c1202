/*
 * Scales by the inverse length: (3, 0, 4) has squared 25 and becomes (0.6, 0, 0.8).
 */
#include "VectorMath.h"

#include <cmath>

void NormalizeVector(float& x, float& y, float& z)
{
    const float squared = x * x + y * y + z * z;
    if (squared == 0.0f) {
        x = 1.0f;
        return;
    }
    const float factor = 1.0f / std::sqrt(squared);
    x *= factor;
    y *= factor;
    z *= factor;
}
