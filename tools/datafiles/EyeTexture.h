#pragma once

#include "Texture.h"

namespace datafiles {

// The eye all characters share, worn by a ball whose pole looks out (SphericalMapping): white,
// a big round pupil around the pole and a glint above it, which makes the look friendly.
class EyeTexture {
public:
    static constexpr const char* kName = "eye.bmp";

    static Texture make();
};

}  // namespace datafiles
