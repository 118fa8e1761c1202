#pragma once

#include "Matrix4.h"
#include "Mesh.h"

#include <string>
#include <vector>

namespace datafiles {

// A ".x" Frame: a named coordinate frame placed relative to its parent, holding meshes and
// child frames.
struct Frame {
    std::string name;
    Matrix4 transform;
    std::vector<Mesh> meshes;
    std::vector<Frame> children;
};

}  // namespace datafiles
