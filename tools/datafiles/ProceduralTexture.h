#pragma once

#include "Color.h"
#include "IndexedImage.h"

#include <functional>

namespace datafiles {

// Turns a painting function of texture coordinates (u right, v down, both 0..1) into a
// 256-colour texture. Each pixel averages several samples, so painted edges come out smooth.
class ProceduralTexture {
public:
    using Paint = std::function<Color(float u, float v)>;

    static IndexedImage render(const Paint& paint);
};

}  // namespace datafiles
