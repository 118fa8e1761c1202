/*
 * Appends ellipsoids, tubes and flat patches to a single mesh, so calls can be chained and their
 * solids share one material. Each shape notes the current vertex count, adds its grid of vertices
 * row by row, then joins neighbouring rows with triangles whose indices are offset by that count.
 * Vertices must be stored before the triangles that use them, because the winding is decided from
 * their positions and normals.
 */
#include "MeshBuilder.h"

#include "Angles.h"
#include "SphericalMapping.h"

#include <cmath>
#include <stdexcept>

namespace datafiles {

MeshBuilder::MeshBuilder(std::string name, Material material)
{
    mesh_.name = std::move(name);
    mesh_.material = std::move(material);
}

MeshBuilder& MeshBuilder::ellipsoid(
    const Matrix4& placement, Vec3 radii, int slices, int stacks, float polarEnd, Mapping mapping)
{
    // Indices below are relative to this count, which keeps them right when the mesh already holds
    // other solids.
    const auto first = static_cast<uint32_t>(mesh_.positions.size());
    for (int j = 0; j <= stacks; ++j) {
        const float v = polarEnd / kPi * static_cast<float>(j) / static_cast<float>(stacks);
        const bool pole = j == 0 || v >= 1.0f;
        // One vertex more than there are slices: the last column repeats the first position, so
        // that u can run on to 1 instead of jumping back to 0 within the last slice.
        for (int i = 0; i <= slices; ++i) {
            // Each slice gets its own corner at a pole, so its u is the middle of the slice.
            const float u = (static_cast<float>(i) + (pole ? 0.5f : 0.0f)) / static_cast<float>(slices);
            const Vec3 unit = SphericalMapping::direction(u, v);
            const Vec3 position{unit.x * radii.x, unit.y * radii.y, unit.z * radii.z};
            // Dividing by the radii gives the gradient of the ellipsoid's equation, which is
            // perpendicular to its surface; the unit direction itself would be right only for a
            // sphere. No radius may be zero.
            const Vec3 normal = normalized({unit.x / radii.x, unit.y / radii.y, unit.z / radii.z});
            // PoleView drops z, so points mirrored in the plane z = 0 get the same texel and both
            // halves of a whole ellipsoid wear the same picture.
            const Mesh::TexCoord uv = mapping == Mapping::PoleView
                ? Mesh::TexCoord{(unit.x + 1.0f) / 2.0f, (unit.y + 1.0f) / 2.0f}
                : Mesh::TexCoord{u, v};
            vertex(placement, position, normal, uv);
        }
    }
    const auto row = static_cast<uint32_t>(slices + 1);
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            const uint32_t a = first + static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
            const uint32_t b = a + 1, c = a + row, d = a + row + 1;
            // At a pole a whole row of vertices shares one position, so the triangle with an edge
            // along that row has no area and is left out. With 28 slices, 12 stacks and a whole
            // ellipsoid, 672 - 56 = 616 triangles remain. A dome keeps its last row and stays open
            // below.
            if (j > 0)
                triangle(a, b, d);
            if (j + 1 < stacks || polarEnd < kPi)
                triangle(a, d, c);
        }
    return *this;
}

MeshBuilder& MeshBuilder::tube(
    const Matrix4& placement, const std::vector<Vec3>& path, const std::vector<float>& radii, int sides)
{
    // Checked before anything is added, so a rejected call leaves the mesh unchanged.
    if (path.size() < 2 || radii.size() != path.size())
        throw std::invalid_argument("a tube needs two or more points, each with a radius");
    const size_t n = path.size();

    std::vector<float> along(n, 0.0f);
    for (size_t i = 1; i < n; ++i)
        along[i] = along[i - 1] + length(path[i] - path[i - 1]);

    // Cross-sections carried along the path without twisting, starting with the seam below.
    std::vector<Vec3> tangent(n), side(n), up(n);
    // An inner point takes the direction from its previous to its next neighbour, so its ring
    // halves the turn at a bend; the two ends use their single segment.
    for (size_t i = 0; i < n; ++i)
        tangent[i] = normalized(path[std::min(i + 1, n - 1)] - path[i == 0 ? 0 : i - 1]);
    Vec3 down{0.0f, -1.0f, 0.0f};
    // Within about 8 degrees of vertical, projecting `down` would leave almost nothing to
    // normalise, so -z stands in.
    if (std::abs(dot(down, tangent[0])) > 0.99f)
        down = {0.0f, 0.0f, -1.0f};
    Vec3 normal = normalized(down - tangent[0] * dot(down, tangent[0]));
    for (size_t i = 0; i < n; ++i) {
        // Removing the part along the new tangent from the previous normal turns it no more than
        // the bend requires, which keeps the k-th points of successive rings lined up.
        normal = normalized(normal - tangent[i] * dot(normal, tangent[i]));
        side[i] = normal;
        up[i] = cross(tangent[i], normal);
    }

    const auto first = static_cast<uint32_t>(mesh_.positions.size());
    for (size_t i = 0; i < n; ++i) {
        const size_t before = i == 0 ? 0 : i - 1, after = std::min(i + 1, n - 1);
        // Change of radius per unit of length, used to tilt the normals on tapering parts.
        // Narrowing from 4 to 2 over a length of 10 gives -0.2, which leans the normal towards the
        // narrow end. The lower bound avoids dividing by zero where points coincide.
        const float slope = (radii[after] - radii[before]) / std::max(along[after] - along[before], 1e-4f);
        for (int k = 0; k <= sides; ++k) {
            const float angle = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides);
            const Vec3 radial = std::cos(angle) * side[i] + std::sin(angle) * up[i];
            vertex(placement, path[i] + radial * radii[i], normalized(radial - tangent[i] * slope),
                {static_cast<float>(k) / static_cast<float>(sides), along[i] / along[n - 1]});
        }
    }
    const auto row = static_cast<uint32_t>(sides + 1);
    for (size_t i = 0; i + 1 < n; ++i)
        for (int k = 0; k < sides; ++k) {
            const uint32_t a = first + static_cast<uint32_t>(i) * row + static_cast<uint32_t>(k);
            // A ring of radius zero is a single point, so the triangle with an edge on that ring
            // is skipped.
            if (radii[i] > 0.0f)
                triangle(a, a + 1, a + row + 1);
            if (radii[i + 1] > 0.0f)
                triangle(a, a + row + 1, a + row);
        }

    if (radii[0] > 0.0f)
        cap(placement, path[0], tangent[0] * -1.0f, side[0], up[0], radii[0], sides);
    if (radii[n - 1] > 0.0f)
        cap(placement, path[n - 1], tangent[n - 1], side[n - 1], up[n - 1], radii[n - 1], sides);
    return *this;
}

// Takes no placement: the corners are already in the mesh's space. With `cells` at 1 this makes
// four vertices and two triangles.
MeshBuilder& MeshBuilder::patch(Vec3 origin, Vec3 across, Vec3 down, int cells)
{
    const Vec3 normal = normalized(cross(across, down));
    const auto first = static_cast<uint32_t>(mesh_.positions.size());
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cells);
            const float v = static_cast<float>(j) / static_cast<float>(cells);
            vertex(Matrix4(), origin + across * u + down * v, normal, {u, v});
        }
    const auto row = static_cast<uint32_t>(cells + 1);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            const uint32_t a = first + static_cast<uint32_t>(j) * row + static_cast<uint32_t>(i);
            triangle(a, a + 1, a + row + 1);
            triangle(a, a + row + 1, a + row);
        }
    return *this;
}

// Fans out from a middle vertex. The rim gets vertices of its own, although the tube's end ring
// has the same positions, because here the normals point straight out and the edge must look
// sharp.
void MeshBuilder::cap(
    const Matrix4& placement, Vec3 centre, Vec3 outward, Vec3 side, Vec3 up, float radius, int sides)
{
    const uint32_t middle = vertex(placement, centre, outward, {0.5f, 0.5f});
    for (int k = 0; k <= sides; ++k) {
        const float angle = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(sides);
        const float c = std::cos(angle), s = std::sin(angle);
        const uint32_t rim = vertex(
            placement, centre + (c * side + s * up) * radius, outward, {0.5f + 0.5f * c, 0.5f + 0.5f * s});
        // vertex() hands out consecutive indices, so rim - 1 is the previous rim point; the first
        // one has none to pair with.
        if (k > 0)
            triangle(middle, rim - 1, rim);
    }
}

uint32_t MeshBuilder::vertex(const Matrix4& placement, Vec3 position, Vec3 normal, Mesh::TexCoord uv)
{
    mesh_.positions.push_back(placement.transformPoint(position));
    mesh_.normals.push_back(placement.transformNormal(normal));
    mesh_.texCoords.push_back(uv);
    return static_cast<uint32_t>(mesh_.positions.size() - 1);
}

// Summing the three normals judges the triangle as a whole on curved surfaces. It also handles
// mirroring placements, which reverse the order of the corners but not the side the mapped normals
// point to.
void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c)
{
    // Direct3D's front faces are clockwise seen from the viewer, which in a left-handed space
    // means (b - a) x (c - a) points towards the viewer: make it agree with the normals.
    const std::vector<Vec3>& p = mesh_.positions;
    const std::vector<Vec3>& n = mesh_.normals;
    if (dot(cross(p[b] - p[a], p[c] - p[a]), n[a] + n[b] + n[c]) < 0.0f)
        std::swap(b, c);
    mesh_.triangles.push_back({a, b, c});
}

// Returns a copy, so the builder can go on adding solids afterwards.
Mesh MeshBuilder::build() const
{
    return mesh_;
}

}  // namespace datafiles
