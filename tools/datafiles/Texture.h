#pragma once

#include "IndexedImage.h"

#include <string>

namespace datafiles {

// A texture as the archive stores it: a lower-case name of at most 15 characters, the name
// the meshes' materials give, and its picture.
struct Texture {
    std::string name;
    IndexedImage image;
};

}  // namespace datafiles
