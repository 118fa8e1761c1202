#include "FloorMaker.h"

#include "FloorPalette.h"
#include "MeshBuilder.h"

#include <algorithm>

namespace datafiles {

namespace {

constexpr float kPixel = 10.0f; // world units a sheet pixel
constexpr float kSide = kPixel * IndexedImage::kSize; // 2560
// The texture's left and top edges lie half a pixel beyond the centres of column 0 and row 0.
constexpr float kWest = -kPixel * 127.5f;
constexpr float kNorth = kPixel * 127.5f;
// Cells instead of one square keep per-vertex lighting and fog even across the floor.
constexpr int kCells = 8;

} // namespace

Model FloorMaker::model()
{
    Material material;
    material.texture = kTextureName;
    Model model;
    model.root.name = "Floor";
    model.root.meshes.push_back(
        MeshBuilder("FloorMesh", material)
            .patch({ kWest, 0.0f, kNorth }, { kSide, 0.0f, 0.0f }, { 0.0f, 0.0f, -kSide }, kCells)
            .build());
    return model;
}

Texture FloorMaker::texture()
{
    Texture texture { kTextureName, {} };
    texture.image.palette = FloorPalette::colors();
    std::fill(texture.image.pixels.begin(), texture.image.pixels.end(), FloorPalette::kWhite);
    return texture;
}

} // namespace datafiles
