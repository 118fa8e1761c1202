#pragma once

#include "Model.h"
#include "Texture.h"

namespace datafiles {

// The floor that shows the drawing sheet: a square on y = 0 wearing the sheet-sized texture
// so that sheet pixel (column c, row r) is centred on world x = 10 (c - 127),
// z = 10 (127 - r), row 0 to the north (+z), column 0 to the west (-x); it lies on a slab
// whose untextured rim and sides surround it.
class FloorMaker {
public:
    static constexpr const char* kTextureName = "floor.bmp";

    static Model model();
    // The sheet's palette, every pixel the white a new sheet starts with.
    static Texture texture();
};

}  // namespace datafiles
