#include "Shadow.h"

#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace datafiles {

namespace {

// High enough above the floor that the depth test never mixes them up, even seen from afar.
constexpr float kLift = 3.0f;

// Palette: 0 the transparent mid grey, then greys from the darkest middle to the lightest rim.
constexpr int kShades = 32;
constexpr int kDarkest = 165, kLightest = 235;

}  // namespace

Frame Shadow::frame(float centreZ, float halfWidth, float halfLength)
{
    Frame shadow{"Shadow", {}, {}, {}};
    shadow.meshes.push_back(MeshBuilder("ShadowMesh", Material::textured(kTextureName))
                                .patch({-halfWidth, kLift, centreZ + halfLength},
                                    {2.0f * halfWidth, 0.0f, 0.0f}, {0.0f, 0.0f, -2.0f * halfLength}, 1)
                                .build());
    return shadow;
}

Texture Shadow::texture()
{
    Texture texture{kTextureName, {}};
    IndexedImage& image = texture.image;
    image.palette[0] = {127, 127, 127};
    for (int i = 1; i <= kShades; ++i) {
        const auto grey = static_cast<uint8_t>(kDarkest + (kLightest - kDarkest) * (i - 1) / (kShades - 1));
        image.palette[static_cast<size_t>(i)] = {grey, grey, grey};
    }
    // Towards the rim the disc lightens, and in its outer band fewer and fewer of its pixels
    // are drawn (an ordered dither), so that its edge fades instead of ending in a line.
    constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    constexpr int size = IndexedImage::kSize;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const float dx = (static_cast<float>(column) + 0.5f) / size * 2.0f - 1.0f;
            const float dy = (static_cast<float>(row) + 0.5f) / size * 2.0f - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float fade = std::clamp((r - 0.6f) / 0.4f, 0.0f, 1.0f);
            const bool drawn = r < 1.0f && fade * 16.0f <= static_cast<float>(bayer[row % 4][column % 4]);
            const int shade = 1 + std::min(kShades - 1, static_cast<int>(r * kShades));
            image.pixels[static_cast<size_t>(row * size + column)] = drawn ? static_cast<uint8_t>(shade) : 0;
        }
    return texture;
}

}  // namespace datafiles
