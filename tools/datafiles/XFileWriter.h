#pragma once

#include "Model.h"

#include <string>

namespace datafiles {

// Writes a model as a text ".x" file: frames with their transform matrices, meshes with
// normals, texture coordinates and one textured material each, then the animation set with
// one Animation per track, keyed by whole transform matrices (key type 4).
// Every number that the format reads as a float is written with a decimal point, because
// strict readers refuse "1" where they expect a float.
class XFileWriter {
public:
    static std::string write(const Model& model);
};

}  // namespace datafiles
