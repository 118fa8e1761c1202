#pragma once

#include "Vec3.h"

#include <array>

namespace datafiles {

// A 4x4 transform in the row-vector convention of ".x" files: a point p becomes p * M, the
// translation sits in the fourth row, and a * b applies a first, then b. The sixteen numbers
// are kept in the order a FrameTransformMatrix lists them.
class Matrix4 {
public:
    Matrix4();  // identity

    static Matrix4 translation(Vec3 offset);
    static Matrix4 scaling(Vec3 factors);
    // Rotations by `radians` about an axis; positive turns y towards z, z towards x and x
    // towards y respectively.
    static Matrix4 rotationX(float radians);
    static Matrix4 rotationY(float radians);
    static Matrix4 rotationZ(float radians);
    // The rotation that turns +z towards `direction` while keeping +x level.
    static Matrix4 pointing(Vec3 direction);

    float operator()(int row, int column) const { return m_[row * 4 + column]; }
    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);

    Vec3 transformPoint(Vec3 p) const;
    // Maps a surface normal: multiplies by the inverse transpose of the 3x3 part, then
    // normalises, so that non-uniform scaling keeps normals perpendicular to the surface.
    Vec3 transformNormal(Vec3 n) const;

private:
    float determinant3() const;

    std::array<float, 16> m_;
};

}  // namespace datafiles
