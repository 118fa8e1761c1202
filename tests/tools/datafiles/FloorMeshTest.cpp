/*
 * Checks the generated floor mesh without drawing it. The triangles are split by texture: those
 * with floor.bmp form the sheet and the others the slab around it. The sheet is tested by asking
 * which texture point lies at a world position and turning that into a pixel, and both parts are
 * tested for which way their faces look and where they lie.
 */
#include "GeneratedFiles.h"
#include "LoadedModel.h"
#include "TextureDirectory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct SheetPixel {
    int column, row;
};

// The texture point at world (x, 0, z), or nothing when no triangle lies there.
std::optional<std::pair<float, float>> texturePointAt(
    const std::vector<LoadedModel::Triangle>& triangles, float x, float z)
{
    for (const LoadedModel::Triangle& t : triangles) {
        const aiVector3D& a = t.corners[0].position;
        const aiVector3D& b = t.corners[1].position;
        const aiVector3D& c = t.corners[2].position;
        // Twice the signed area in the xz plane. Dividing by it gives weights that do not depend
        // on the winding, and they add up to 1.
        const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        const float wb = ((x - a.x) * (c.z - a.z) - (c.x - a.x) * (z - a.z)) / area;
        const float wc = ((b.x - a.x) * (z - a.z) - (x - a.x) * (b.z - a.z)) / area;
        const float wa = 1.0f - wb - wc;
        // A slightly negative weight still counts, so that a point on an edge shared by two
        // triangles is not lost to rounding.
        if (wa < -1e-5f || wb < -1e-5f || wc < -1e-5f)
            continue;
        return std::pair{wa * t.corners[0].u + wb * t.corners[1].u + wc * t.corners[2].u,
            wa * t.corners[0].v + wb * t.corners[1].v + wc * t.corners[2].v};
    }
    return std::nullopt;
}

}  // namespace

// The triangles that wear the sheet.
std::vector<LoadedModel::Triangle> sheetTriangles(const LoadedModel& floor)
{
    std::vector<LoadedModel::Triangle> sheet;
    for (const LoadedModel::Triangle& t : floor.triangles())
        if (t.texture == "floor.bmp")
            sheet.push_back(t);
    return sheet;
}

TEST(FloorMesh, SheetPixelsLieUnmirroredWhereTheTurtleDrawsThem)
{
    const LoadedModel floor(GeneratedFiles::floorMesh());
    ASSERT_TRUE(floor.loaded()) << floor.error();
    const auto triangles = sheetTriangles(floor);
    // Corners, the centre, and points that tell east from west and north from south.
    for (SheetPixel p :
        {SheetPixel{0, 0}, {255, 0}, {0, 255}, {255, 255}, {127, 127}, {254, 0}, {200, 30}, {31, 190}}) {
        // Pixels are 10 units apart and pixel 127, 127 lies on the origin. Column 0 is at x =
        // -1270 and column 255 at 1280; row 0 is at z = 1270 and row 255 at -1280, since rows run
        // south.
        const float x = 10.0f * static_cast<float>(p.column - 127),
                    z = 10.0f * static_cast<float>(127 - p.row);
        const auto uv = texturePointAt(triangles, x, z);
        ASSERT_TRUE(uv) << "no floor under pixel " << p.column << ", " << p.row;
        // Scaled by 256, a point inside column 200 lies from 200 up to 201, so rounding down gives
        // the column back.
        EXPECT_EQ(p.column, static_cast<int>(std::floor(uv->first * 256.0f)))
            << "pixel " << p.column << ", " << p.row;
        EXPECT_EQ(p.row, static_cast<int>(std::floor(uv->second * 256.0f)))
            << "pixel " << p.column << ", " << p.row;
    }
}

TEST(FloorMesh, IsFlatOnTheGroundFacingUpAndWearsTheFloorTexture)
{
    const LoadedModel floor(GeneratedFiles::floorMesh());
    ASSERT_TRUE(floor.loaded()) << floor.error();
    const TextureDirectory textures(GeneratedFiles::textureArchive());
    const auto triangles = sheetTriangles(floor);
    ASSERT_FALSE(triangles.empty());
    for (const LoadedModel::Triangle& t : triangles) {
        for (const LoadedModel::Corner& c : t.corners) {
            EXPECT_EQ(0.0f, c.position.y);
            EXPECT_NEAR(1.0f, c.normal.y, 1e-5f);
        }
        // Direct3D draws a face whose corners run clockwise seen from the viewer.
        const aiVector3D front = (t.corners[1].position - t.corners[0].position)
            ^ (t.corners[2].position - t.corners[0].position);
        EXPECT_GT(front.y, 0.0f);
    }
    EXPECT_TRUE(textures.contains("floor.bmp"));
}

TEST(FloorMesh, LiesOnASlabWhoseRimNeverCoversTheSheet)
{
    const LoadedModel floor(GeneratedFiles::floorMesh());
    ASSERT_TRUE(floor.loaded()) << floor.error();
    int rim = 0, sides = 0;
    for (const LoadedModel::Triangle& t : floor.triangles()) {
        if (t.texture == "floor.bmp")
            continue;
        EXPECT_TRUE(t.texture.empty());
        // The middle is compared with the sheet's edges, which lie half a pixel beyond the outer
        // pixel centres: along x at -1270 - 5 = -1275 and 1280 + 5 = 1285, along z at -1285 and
        // 1275.
        const aiVector3D middle
            = (t.corners[0].position + t.corners[1].position + t.corners[2].position) / 3.0f;
        const aiVector3D front = (t.corners[1].position - t.corners[0].position)
            ^ (t.corners[2].position - t.corners[0].position);
        // Outside the sheet's 2560 x 2560 and never above it.
        EXPECT_TRUE(middle.x < -1275.0f || middle.x > 1285.0f || middle.z > 1275.0f || middle.z < -1285.0f);
        for (const LoadedModel::Corner& c : t.corners)
            EXPECT_LE(c.position.y, 0.0f);
        if (front.y > 0.0f) {
            ++rim;  // level with the sheet, facing up
        } else {
            ++sides;
            // A side faces away from the sheet's middle.
            EXPECT_GT(front.x * middle.x + front.z * middle.z, 0.0f);
        }
    }
    EXPECT_EQ(rim, 8);
    EXPECT_EQ(sides, 8);
}
