#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace xreader {

template <class T>
struct Key {
    float time;
    T value;
};

// The animation of one named frame.
struct Track {
    std::string frameName;
    std::vector<Key<core::Vector>> positions;
    std::vector<Key<core::Quaternion>> rotations;
    std::vector<Key<core::Vector>> scales;
};

// A ".x" file as the model reader hands it over: plain numbers only, meshes indexed, frames in a
// flat list whose parents come before their children, so that reading it needs no recursion.
struct XModel {
    // One material's part of a file's mesh; the parts of one mesh share its name.
    struct Mesh {
        std::string name;
        std::vector<core::Vector> positions;
        std::vector<core::Vector> normals;  // none, or one per position
        std::vector<std::array<float, 2>> uvs;  // none, or one per position
        std::vector<std::array<uint32_t, 3>> triangles;  // indices into positions
        core::Color color{1, 1, 1};
        std::string textureName;  // empty for none
    };
    struct Node {
        std::string name;
        int32_t parent = -1;  // an earlier node; -1 for the root, which comes first
        core::Matrix transform;
        std::vector<uint32_t> meshes;
    };

    std::vector<Mesh> meshes;
    std::vector<Node> nodes;
    bool hasAnimation = false;
    std::vector<Track> animation;  // of the first animation set
};

}  // namespace xreader
