/*
 * Builds and combines the transforms of row vectors: quaternion blending, matrices for scale,
 * rotation, translation, view axes and projection, and their products and inverses. Rows 0 to 2
 * hold the images of the axes and row 3 the origin. normalMatrix() rests on inverse(), which
 * expects such a frame and not a projection. The templates are defined here, so the instantiations
 * at the end decide which element types can be linked.
 */
#include "Math.h"

#include <algorithm>
#include <cmath>

namespace core {

Quaternion slerp(Quaternion a, Quaternion b, float t)
{
    float cosTheta = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    // q and -q are the same rotation, so flipping one sign picks the shorter arc.
    if (cosTheta < 0) {  // take the short way round
        b = {-b.w, -b.x, -b.y, -b.z};
        cosTheta = -cosTheta;
    }
    float wa = 1 - t, wb = t;
    // Close to 1 the sine nears 0 and rounding could push the cosine past acos's range, so the
    // plain linear weights stay. For a cosine of 0.7071 and t = 0.5 both weights are 0.3827 /
    // 0.7071 = 0.541.
    if (cosTheta < 0.9995f) {
        const float theta = std::acos(cosTheta);
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q{wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z};
    // Linear weights give a quaternion slightly shorter than 1, so the length is restored.
    const float len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    return len > 0 ? Quaternion{q.w / len, q.x / len, q.y / len, q.z / len} : Quaternion{};
}

template <class T>
Mat4<T> Mat4<T>::scaling(Vec3<T> s)
{
    Mat4<T> r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

template <class T>
Mat4<T> Mat4<T>::rotation(Quaternion q)
{
    // The unit quaternion's rotation written for row vectors.
    const T w = q.w, x = q.x, y = q.y, z = q.z;
    Mat4<T> r;
    // The quaternion must have unit length. A quarter turn about z has w = z = 0.7071, which makes
    // this row (0, 1, 0): x turns to y.
    r.setAxis(0, {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)});
    r.setAxis(1, {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)});
    r.setAxis(2, {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)});
    return r;
}

template <class T>
Mat4<T> Mat4<T>::translation(Vec3<T> t)
{
    Mat4<T> r;
    r.setOrigin(t);
    return r;
}

template <class T>
Mat4<T> Mat4<T>::orientation(Vec3<T> direction, Vec3<T> up)
{
    Vec3<T> z = normalized(direction);
    if (length(z) == 0)
        z = {0, 0, 1};
    // Removing the part of up that lies along z leaves y at right angles to it.
    Vec3<T> y = up - z * dot(up, z);
    // The limit grows with up, 0.001 for a length of 1000, and a zero up falls below it too.
    if (length(y) < T(1e-6f) * std::max(T(1), length(up))) {
        // Up along the view: any axis across the view will do; prefer one that keeps x level.
        y = std::fabs(z.y) < T(0.9f) ? Vec3<T>{0, 1, 0} : Vec3<T>{0, 0, 1};
        y = y - z * dot(y, z);
    }
    y = normalized(y);
    Mat4<T> r;
    // With y = (0, 1, 0) and z = (0, 0, 1) this gives x = (1, 0, 0), so the order of the operands
    // sets the handedness.
    r.setAxis(0, cross(y, z));
    r.setAxis(1, y);
    r.setAxis(2, z);
    return r;
}

template <class T>
Mat4<T> Mat4<T>::perspective(T halfWidth, T halfHeight, T front, T back)
{
    Mat4<T> r;
    // The entries not set below must be zero, the last diagonal one included.
    r.m = {};
    r.at(0, 0) = 1 / halfWidth;
    r.at(1, 1) = 1 / halfHeight;
    r.at(2, 2) = (back + front) / (back - front);
    // Puts the view depth into w, so dividing by w shrinks with distance. With front 1 and back 3
    // the depth terms are 2 and -3: depth 1 gives -1 / 1 = -1 and depth 3 gives 3 / 3 = 1. Front
    // and back must differ.
    r.at(2, 3) = 1;
    r.at(3, 2) = -2 * back * front / (back - front);
    return r;
}

template <class T>
Mat4<T> operator*(const Mat4<T>& a, const Mat4<T>& b)
{
    // For row vectors the product applies a first, then b.
    Mat4<T> r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            T s = 0;
            for (int k = 0; k < 4; ++k)
                s += a.at(i, k) * b.at(k, j);
            r.at(i, j) = s;
        }
    }
    return r;
}

template <class T>
Mat4<T> inverse(const Mat4<T>& m)
{
    // The upper 3x3 by its adjugate; frames never hold projections.
    const Vec3<T> a = m.axis(0), b = m.axis(1), c = m.axis(2);
    const Vec3<T> r0 = cross(b, c), r1 = cross(c, a), r2 = cross(a, b);
    const T det = dot(a, r0);
    // A flattened matrix has no inverse; the factor 0 gives zero axes instead of a division by
    // zero.
    const T inv = det != 0 ? 1 / det : 0;
    Mat4<T> r;
    // Columns of the inverse are the rows of the adjugate.
    r.setAxis(0, {r0.x * inv, r1.x * inv, r2.x * inv});
    r.setAxis(1, {r0.y * inv, r1.y * inv, r2.y * inv});
    r.setAxis(2, {r0.z * inv, r1.z * inv, r2.z * inv});
    // Needs the axes set above: the origin is carried back through them and negated. A scale of 2
    // with origin (4, 0, 0) inverts to a scale of 0.5 with origin (-2, 0, 0).
    r.setOrigin(transformDirection(m.origin(), r) * T(-1));
    return r;
}

template <class T>
Mat4<T> normalMatrix(const Mat4<T>& m)
{
    const Mat4<T> inv = inverse(m);
    Mat4<T> n;
    for (int r = 0; r < 3; ++r) {
        // The transposed inverse keeps normals at right angles to surfaces under uneven scaling.
        // Their length can change: a scale of 2 along x halves a normal's x.
        for (int c = 0; c < 3; ++c)
            n.at(r, c) = inv.at(c, r);
    }
    return n;
}

// The members are built for float and double, the free functions below for float alone.
template struct Mat4<float>;
template struct Mat4<double>;
template Mat4<float> operator*(const Mat4<float>&, const Mat4<float>&);
template Mat4<float> inverse(const Mat4<float>&);
template Mat4<float> normalMatrix(const Mat4<float>&);

}  // namespace core
