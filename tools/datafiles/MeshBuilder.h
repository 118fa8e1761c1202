#pragma once

#include "Matrix4.h"
#include "Mesh.h"

#include <string>
#include <vector>

namespace datafiles {

// Builds one mesh out of simple solids, each made in its own local space and then placed
// with a matrix. Triangles are turned to face outwards, whatever order they were made in.
class MeshBuilder {
public:
    enum class Mapping {
        Spherical,  // see SphericalMapping
        PoleView,  // the image seen from outside above the pole, its top towards local -y
    };

    MeshBuilder(std::string name, Material material);

    // An ellipsoid with semi-axes `radii` and its poles on local +-z, from the +z pole down to
    // the polar angle `polarEnd` (pi: whole; pi / 2: a dome), with `slices` around and
    // `stacks` from pole to end.
    MeshBuilder& ellipsoid(
        const Matrix4& placement, Vec3 radii, int slices, int stacks, float polarEnd, Mapping mapping);
    // A tube through `path` with a circular cross-section of radius `radii[i]` at `path[i]`,
    // closed at the ends whose radius is not zero. u runs around, v along the path.
    MeshBuilder& tube(
        const Matrix4& placement, const std::vector<Vec3>& path, const std::vector<float>& radii, int sides);

    // A flat parallelogram split into cells x cells squares, wearing the whole texture: its
    // top-left corner at `origin`, u growing along `across`, v along `down`. It faces the side
    // from which the picture reads unmirrored, (across x down) in this left-handed space.
    MeshBuilder& patch(Vec3 origin, Vec3 across, Vec3 down, int cells);

    Mesh build() const;

private:
    uint32_t vertex(const Matrix4& placement, Vec3 position, Vec3 normal, Mesh::TexCoord uv);
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    void cap(
        const Matrix4& placement, Vec3 centre, Vec3 outward, Vec3 side, Vec3 up, float radius, int sides);

    Mesh mesh_;
};

}  // namespace datafiles
