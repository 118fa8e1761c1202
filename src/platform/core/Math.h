#pragma once

#include <array>
#include <cstddef>

namespace core {

struct Vector {
    float x = 0, y = 0, z = 0;
};

Vector operator+(Vector a, Vector b);
Vector operator-(Vector a, Vector b);
Vector operator*(Vector a, float s);
float dot(Vector a, Vector b);
// Cross product in the left-handed world: cross(y axis, z axis) is the x axis.
Vector cross(Vector a, Vector b);
float length(Vector v);
// Unit vector; the zero vector stays zero.
Vector normalized(Vector v);

struct Color {
    float r = 0, g = 0, b = 0;  // not clamped: lights may be brighter than 1
};

struct Quaternion {
    float w = 1, x = 0, y = 0, z = 0;
};
Quaternion slerp(Quaternion a, Quaternion b, float t);

// 4x4 matrix for row vectors (p' = p * M): rows 0-2 are the frame's axes in its parent's
// coordinates, row 3 its origin. A child's world matrix is its own times its parent's.
struct Matrix {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[static_cast<size_t>(row * 4 + col)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(row * 4 + col)]; }

    Vector axis(int row) const { return {at(row, 0), at(row, 1), at(row, 2)}; }
    void setAxis(int row, Vector v);
    Vector origin() const { return axis(3); }
    void setOrigin(Vector v) { setAxis(3, v); }

    static Matrix scaling(Vector s);
    static Matrix rotation(Quaternion q);
    static Matrix translation(Vector t);
    // Axes z along `direction`, y towards `up`; a degenerate pair still gives valid axes.
    static Matrix orientation(Vector direction, Vector up);
    // Left-handed perspective onto OpenGL's clip space: camera looks along +z, x right, y up.
    static Matrix perspective(float halfWidth, float halfHeight, float front, float back);
};

Matrix operator*(const Matrix& a, const Matrix& b);
Vector transformPoint(Vector p, const Matrix& m);
Vector transformDirection(Vector d, const Matrix& m);
// Inverse of a matrix made of rotation, uniform-or-not scale and translation.
Matrix inverse(const Matrix& m);
// What normals are transformed by (the inverse transpose), so that scaled frames keep them
// perpendicular to their surfaces; no translation.
Matrix normalMatrix(const Matrix& m);

}  // namespace core
