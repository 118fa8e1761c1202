#include "FloorMaker.h"

#include "FloorPalette.h"
#include "MeshBuilder.h"

#include <algorithm>

namespace datafiles {

namespace {

constexpr float kPixel = 10.0f;  // world units a sheet pixel
constexpr float kSide = kPixel * IndexedImage::kSize;  // 2560
// The texture's left and top edges lie half a pixel beyond the centres of column 0 and row 0.
constexpr float kWest = -kPixel * 127.5f;
constexpr float kNorth = kPixel * 127.5f;
constexpr float kEast = kWest + kSide;
constexpr float kSouth = kNorth - kSide;
// Cells instead of one square keep per-vertex lighting and fog even across the floor.
constexpr int kCells = 8;
// The slab the sheet lies on shows a rim this wide around the sheet and sides this deep, so
// that a white sheet under a white sky still shows where the floor ends and how it recedes.
constexpr float kRim = 30.0f;
constexpr float kDepth = 40.0f;

// A soft warm grey: an edge, not a frame that draws the eye from the drawing.
Material slabMaterial()
{
    Material material;
    material.diffuse = {0.80f, 0.78f, 0.74f};
    return material;
}

Mesh slab()
{
    const float west = kWest - kRim, east = kEast + kRim, north = kNorth + kRim, south = kSouth - kRim;
    const float width = east - west, length = north - south;
    const Vec3 down{0.0f, -kDepth, 0.0f};
    return MeshBuilder("SlabMesh", slabMaterial())
        // The rim, level with the sheet: north and south strips the whole width, then the sides.
        .patch({west, 0.0f, north}, {width, 0.0f, 0.0f}, {0.0f, 0.0f, -kRim}, 1)
        .patch({west, 0.0f, kSouth}, {width, 0.0f, 0.0f}, {0.0f, 0.0f, -kRim}, 1)
        .patch({west, 0.0f, kNorth}, {kRim, 0.0f, 0.0f}, {0.0f, 0.0f, -kSide}, 1)
        .patch({kEast, 0.0f, kNorth}, {kRim, 0.0f, 0.0f}, {0.0f, 0.0f, -kSide}, 1)
        // The four sides, each facing out.
        .patch({east, 0.0f, north}, {-width, 0.0f, 0.0f}, down, 1)
        .patch({west, 0.0f, south}, {width, 0.0f, 0.0f}, down, 1)
        .patch({east, 0.0f, south}, {0.0f, 0.0f, length}, down, 1)
        .patch({west, 0.0f, north}, {0.0f, 0.0f, -length}, down, 1)
        .build();
}

}  // namespace

Model FloorMaker::model()
{
    Material material;
    material.texture = kTextureName;
    Model model;
    model.root.name = "Floor";
    // The slab first: the sheet's texture is the last one the floor loads.
    model.root.meshes.push_back(slab());
    model.root.meshes.push_back(
        MeshBuilder("FloorMesh", material)
            .patch({kWest, 0.0f, kNorth}, {kSide, 0.0f, 0.0f}, {0.0f, 0.0f, -kSide}, kCells)
            .build());
    return model;
}

Texture FloorMaker::texture()
{
    Texture texture{kTextureName, {}};
    texture.image.palette = FloorPalette::colors();
    std::fill(texture.image.pixels.begin(), texture.image.pixels.end(), FloorPalette::kWhite);
    return texture;
}

}  // namespace datafiles
