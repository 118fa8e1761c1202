#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>

namespace core {

// Geometry over a scalar: the renderer and the models work in float; the turtle's motion and the
// camera that follows it in double, so that a command's path and the view come out the same
// however the frames fall. Every operation computes in the order written, so the same inputs give
// the same bits whichever caller computes them. The functions take float where nothing else tells
// the scalar, so that a braced list reads as the renderer's vector: normalized({0, 1, 1}).
template <class T>
struct Vec3 {
    T x = 0, y = 0, z = 0;

    T operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    bool operator==(const Vec3&) const = default;
};
using Vector = Vec3<float>;

// A point or direction on the floor.
template <class T>
struct Vec2 {
    T x = 0, y = 0;
};

template <class T>
using Scalar = std::type_identity_t<T>;  // takes the vector's scalar, so that v * 2 needs no cast

template <class T>
Vec3<T> operator+(Vec3<T> a, Vec3<T> b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
template <class T>
Vec3<T> operator-(Vec3<T> a, Vec3<T> b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
template <class T>
Vec3<T> operator*(Vec3<T> a, Scalar<T> s)
{
    return {a.x * s, a.y * s, a.z * s};
}
template <class T>
Vec3<T> operator*(Scalar<T> s, Vec3<T> a)
{
    return a * s;
}
template <class T = float>
T dot(Vec3<T> a, Vec3<T> b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Cross product in the left-handed world: cross(y axis, z axis) is the x axis.
template <class T = float>
Vec3<T> cross(Vec3<T> a, Vec3<T> b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
template <class T = float>
T length(Vec3<T> v)
{
    return std::sqrt(dot(v, v));
}
// Unit vector; one of no length becomes ifZero.
template <class T = float>
Vec3<T> normalized(Vec3<T> v, Vec3<T> ifZero)
{
    const T len = length(v);
    return len > 0 ? v * (T(1) / len) : ifZero;
}
// Unit vector; the zero vector stays zero.
template <class T = float>
Vec3<T> normalized(Vec3<T> v)
{
    return normalized(v, v);
}

template <class T>
Vec2<T> operator+(Vec2<T> a, Vec2<T> b)
{
    return {a.x + b.x, a.y + b.y};
}
template <class T>
Vec2<T> operator-(Vec2<T> a, Vec2<T> b)
{
    return {a.x - b.x, a.y - b.y};
}
template <class T>
Vec2<T> operator*(Vec2<T> a, Scalar<T> s)
{
    return {a.x * s, a.y * s};
}

// The unit vector a heading points along on the floor: heading 0 is the floor's forward axis (y),
// and the heading grows clockwise seen from above, towards x.
template <class T>
Vec2<T> headingDirection(T heading)
{
    return {std::sin(heading), std::cos(heading)};
}

struct Color {
    float r = 0, g = 0, b = 0;  // not clamped: lights may be brighter than 1
};

struct Quaternion {
    float w = 1, x = 0, y = 0, z = 0;
};
Quaternion slerp(Quaternion a, Quaternion b, float t);

// 4x4 matrix for row vectors (p' = p * M): rows 0-2 are the frame's axes in its parent's
// coordinates, row 3 its origin. A child's world matrix is its own times its parent's.
// Instantiated for float, and for double where only the frame itself is needed.
template <class T>
struct Mat4 {
    std::array<T, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    T& at(int row, int col) { return m[static_cast<size_t>(row * 4 + col)]; }
    T at(int row, int col) const { return m[static_cast<size_t>(row * 4 + col)]; }

    Vec3<T> axis(int row) const { return {at(row, 0), at(row, 1), at(row, 2)}; }
    void setAxis(int row, Vec3<T> v)
    {
        at(row, 0) = v.x;
        at(row, 1) = v.y;
        at(row, 2) = v.z;
    }
    Vec3<T> origin() const { return axis(3); }
    void setOrigin(Vec3<T> v) { setAxis(3, v); }

    static Mat4 scaling(Vec3<T> s);
    static Mat4 rotation(Quaternion q);
    static Mat4 translation(Vec3<T> t);
    // Axes z along `direction`, y towards `up`; a degenerate pair still gives valid axes.
    static Mat4 orientation(Vec3<T> direction, Vec3<T> up);
    // Left-handed perspective onto OpenGL's clip space: camera looks along +z, x right, y up.
    static Mat4 perspective(T halfWidth, T halfHeight, T front, T back);
};
using Matrix = Mat4<float>;

template <class T>
Mat4<T> operator*(const Mat4<T>& a, const Mat4<T>& b);
template <class T>
Vec3<T> transformPoint(Vec3<T> p, const Mat4<T>& m)
{
    return m.axis(0) * p.x + m.axis(1) * p.y + m.axis(2) * p.z + m.origin();
}
template <class T>
Vec3<T> transformDirection(Vec3<T> d, const Mat4<T>& m)
{
    return m.axis(0) * d.x + m.axis(1) * d.y + m.axis(2) * d.z;
}
// Inverse of a matrix made of rotation, uniform-or-not scale and translation.
template <class T>
Mat4<T> inverse(const Mat4<T>& m);
// What normals are transformed by (the inverse transpose), so that scaled frames keep them
// perpendicular to their surfaces; no translation.
template <class T>
Mat4<T> normalMatrix(const Mat4<T>& m);

extern template struct Mat4<float>;
extern template struct Mat4<double>;
extern template Mat4<float> operator*(const Mat4<float>&, const Mat4<float>&);
extern template Mat4<float> inverse(const Mat4<float>&);
extern template Mat4<float> normalMatrix(const Mat4<float>&);

}  // namespace core
