#pragma once

// Makes (x, y, z) a unit vector in place, in single precision; the zero vector becomes (1, 0, 0).
void NormalizeVector(float& x, float& y, float& z);
