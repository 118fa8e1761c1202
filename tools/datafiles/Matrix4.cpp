/*
 * Builds affine transforms as sixteen floats and applies them to points and normals. Each factory
 * starts from the identity and overwrites only the entries it needs, so the fourth column stays 0,
 * 0, 0, 1, and products keep it that way.
 */
#include "Matrix4.h"

#include <cmath>

namespace datafiles {

Matrix4::Matrix4()
    : m_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}
{
}

Matrix4 Matrix4::translation(Vec3 offset)
{
    Matrix4 m;
    m.m_[12] = offset.x;
    m.m_[13] = offset.y;
    m.m_[14] = offset.z;
    return m;
}

Matrix4 Matrix4::scaling(Vec3 factors)
{
    Matrix4 m;
    m.m_[0] = factors.x;
    m.m_[5] = factors.y;
    m.m_[10] = factors.z;
    return m;
}

Matrix4 Matrix4::rotationX(float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    Matrix4 m;
    m.m_[5] = c;
    m.m_[6] = s;
    m.m_[9] = -s;
    m.m_[10] = c;
    return m;
}

Matrix4 Matrix4::rotationY(float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    Matrix4 m;
    m.m_[0] = c;
    m.m_[2] = -s;
    m.m_[8] = s;
    m.m_[10] = c;
    return m;
}

Matrix4 Matrix4::rotationZ(float radians)
{
    const float c = std::cos(radians), s = std::sin(radians);
    Matrix4 m;
    m.m_[0] = c;
    m.m_[1] = s;
    m.m_[4] = -s;
    m.m_[5] = c;
    return m;
}

// With d of unit length, the pitch takes +z to (0, d.y, cos) and the yaw swings that onto d.
// Straight up, (0, 1, 0), gives a pitch of -90 degrees and a yaw of atan2(0, 0) = 0.
Matrix4 Matrix4::pointing(Vec3 direction)
{
    const Vec3 d = normalized(direction);
    // Pitch first (a negative x rotation lifts +z), then yaw about y.
    return rotationX(-std::asin(d.y)) * rotationY(std::atan2(d.x, d.z));
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b)
{
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a(row, k) * b(k, column);
            r.m_[row * 4 + column] = sum;
        }
    return r;
}

// The fourth column is not read and there is no division by w, so this suits affine matrices only.
Vec3 Matrix4::transformPoint(Vec3 p) const
{
    const Matrix4& m = *this;
    return {p.x * m(0, 0) + p.y * m(1, 0) + p.z * m(2, 0) + m(3, 0),
        p.x * m(0, 1) + p.y * m(1, 1) + p.z * m(2, 1) + m(3, 1),
        p.x * m(0, 2) + p.y * m(1, 2) + p.z * m(2, 2) + m(3, 2)};
}

Vec3 Matrix4::transformNormal(Vec3 n) const
{
    // The inverse transpose is the cofactor matrix over the determinant; the determinant's
    // size drops out in the normalisation, only its sign matters.
    const Matrix4& m = *this;
    const Vec3 r0{m(0, 0), m(0, 1), m(0, 2)};
    const Vec3 r1{m(1, 0), m(1, 1), m(1, 2)};
    const Vec3 r2{m(2, 0), m(2, 1), m(2, 2)};
    // The cross products are the rows of the cofactor matrix. Scaling by (2, 1, 1) turns (1, 1, 0)
    // into (1, 2, 0) before normalising, leaning away from the stretched axis. A mirroring matrix
    // would flip the result, hence the sign test.
    const Vec3 mapped = n.x * cross(r1, r2) + n.y * cross(r2, r0) + n.z * cross(r0, r1);
    return normalized(determinant3() < 0.0f ? mapped * -1.0f : mapped);
}

float Matrix4::determinant3() const
{
    const Matrix4& m = *this;
    return dot(Vec3{m(0, 0), m(0, 1), m(0, 2)},
        cross(Vec3{m(1, 0), m(1, 1), m(1, 2)}, Vec3{m(2, 0), m(2, 1), m(2, 2)}));
}

}  // namespace datafiles
