#pragma once

#include "platform/rm/Constants.h"

#include <cstddef>
#include <string>

namespace rm {

class Texture;

// Where a load reads from: a file name (loadFromFile) or a memory image (loadFromMemory).
struct LoadSource {
    std::string fileName;
    const void* data = nullptr;
    size_t size = 0;
};

// Asked for each texture a loaded mesh names; hands back a new reference in *texture.
using TextureCallback = ResultCode (*)(const char* name, void* argument, Texture** texture);

}  // namespace rm
