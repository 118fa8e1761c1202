#include "Math.h"

#include <algorithm>
#include <cmath>

namespace core {

Vector operator+(Vector a, Vector b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vector operator-(Vector a, Vector b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector operator*(Vector a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
float dot(Vector a, Vector b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector cross(Vector a, Vector b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float length(Vector v)
{
    return std::sqrt(dot(v, v));
}

Vector normalized(Vector v)
{
    const float len = length(v);
    return len > 0 ? v * (1.0f / len) : v;
}

Quaternion slerp(Quaternion a, Quaternion b, float t)
{
    float cosTheta = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
    if (cosTheta < 0) {  // take the short way round
        b = {-b.w, -b.x, -b.y, -b.z};
        cosTheta = -cosTheta;
    }
    float wa = 1 - t, wb = t;
    if (cosTheta < 0.9995f) {
        const float theta = std::acos(cosTheta);
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quaternion q{wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z};
    const float len = std::sqrt(q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z);
    return len > 0 ? Quaternion{q.w / len, q.x / len, q.y / len, q.z / len} : Quaternion{};
}

void Matrix::setAxis(int row, Vector v)
{
    at(row, 0) = v.x;
    at(row, 1) = v.y;
    at(row, 2) = v.z;
}

Matrix Matrix::scaling(Vector s)
{
    Matrix r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Matrix Matrix::rotation(Quaternion q)
{
    // The unit quaternion's rotation written for row vectors.
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    Matrix r;
    r.setAxis(0, {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)});
    r.setAxis(1, {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)});
    r.setAxis(2, {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)});
    return r;
}

Matrix Matrix::translation(Vector t)
{
    Matrix r;
    r.setOrigin(t);
    return r;
}

Matrix Matrix::orientation(Vector direction, Vector up)
{
    Vector z = normalized(direction);
    if (length(z) == 0)
        z = {0, 0, 1};
    Vector y = up - z * dot(up, z);
    if (length(y) < 1e-6f * std::max(1.0f, length(up))) {
        // Up along the view: any axis across the view will do; prefer one that keeps x level.
        y = std::fabs(z.y) < 0.9f ? Vector{0, 1, 0} : Vector{0, 0, 1};
        y = y - z * dot(y, z);
    }
    y = normalized(y);
    Matrix r;
    r.setAxis(0, cross(y, z));
    r.setAxis(1, y);
    r.setAxis(2, z);
    return r;
}

Matrix Matrix::perspective(float halfWidth, float halfHeight, float front, float back)
{
    Matrix r;
    r.m = {};
    r.at(0, 0) = 1 / halfWidth;
    r.at(1, 1) = 1 / halfHeight;
    r.at(2, 2) = (back + front) / (back - front);
    r.at(2, 3) = 1;
    r.at(3, 2) = -2 * back * front / (back - front);
    return r;
}

Matrix operator*(const Matrix& a, const Matrix& b)
{
    Matrix r;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float s = 0;
            for (int k = 0; k < 4; ++k)
                s += a.at(i, k) * b.at(k, j);
            r.at(i, j) = s;
        }
    }
    return r;
}

Vector transformPoint(Vector p, const Matrix& m)
{
    return m.axis(0) * p.x + m.axis(1) * p.y + m.axis(2) * p.z + m.origin();
}

Vector transformDirection(Vector d, const Matrix& m)
{
    return m.axis(0) * d.x + m.axis(1) * d.y + m.axis(2) * d.z;
}

Matrix inverse(const Matrix& m)
{
    // The upper 3x3 by its adjugate; frames never hold projections.
    const Vector a = m.axis(0), b = m.axis(1), c = m.axis(2);
    const Vector r0 = cross(b, c), r1 = cross(c, a), r2 = cross(a, b);
    const float det = dot(a, r0);
    const float inv = det != 0 ? 1 / det : 0;
    Matrix r;
    // Columns of the inverse are the rows of the adjugate.
    r.setAxis(0, {r0.x * inv, r1.x * inv, r2.x * inv});
    r.setAxis(1, {r0.y * inv, r1.y * inv, r2.y * inv});
    r.setAxis(2, {r0.z * inv, r1.z * inv, r2.z * inv});
    r.setOrigin(transformDirection(m.origin(), r) * -1.0f);
    return r;
}

Matrix normalMatrix(const Matrix& m)
{
    const Matrix inv = inverse(m);
    Matrix n;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            n.at(r, c) = inv.at(c, r);
    }
    return n;
}

}  // namespace core
