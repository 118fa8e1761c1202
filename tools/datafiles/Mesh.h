#pragma once

#include "Material.h"
#include "Vec3.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datafiles {

// One textured triangle mesh. Positions, normals and texture coordinates share one index;
// triangles are clockwise seen from the side they face, as Direct3D draws front faces.
struct Mesh {
    struct TexCoord {
        float u = 0.0f;  // 0 at the image's left edge
        float v = 0.0f;  // 0 at the image's top row
    };

    std::string name;
    Material material;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<TexCoord> texCoords;
    std::vector<std::array<uint32_t, 3>> triangles;
};

}  // namespace datafiles
