/*
 * Checks the generated character models for shape, shadow, textures and walk. Each test runs once
 * for each of the three archive entries; the fixture takes the entry's text out of the archive,
 * parses it into a LoadedModel and stops the test if that fails. The still-pose tests look at the
 * triangles without a key time, while the walk tests compare the animation tracks or rebuild the
 * triangles at a given key time. Sizes and directions are in file space, with y up and z ahead.
 */
#include "GeneratedFiles.h"
#include "LoadedModel.h"
#include "TextureDirectory.h"
#include "archive/JoinFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <memory>

namespace {

// Key times run from 0 to this one inclusive, so a full track holds 1201 keys.
constexpr int kLastKeyTime = 1200;

// The box starts inside out, so the first corner counted sets both ends. With no corner counted it
// stays that way, and the checks against the floor's height fail.
struct Bounds {
    aiVector3D low{FLT_MAX, FLT_MAX, FLT_MAX};
    aiVector3D high{-FLT_MAX, -FLT_MAX, -FLT_MAX};

    // The character's own extent: its shadow on the floor is not part of it.
    explicit Bounds(const std::vector<LoadedModel::Triangle>& triangles)
    {
        for (const LoadedModel::Triangle& t : triangles)
            for (const LoadedModel::Corner& c : t.corners) {
                if (t.texture == "shadow.bmp")
                    continue;
                low = {std::min(low.x, c.position.x), std::min(low.y, c.position.y),
                    std::min(low.z, c.position.z)};
                high = {std::max(high.x, c.position.x), std::max(high.y, c.position.y),
                    std::max(high.z, c.position.z)};
            }
    }
};

// The character's ".x" file as the workspace gets it: through TJoinFile from the archive.
std::string entryText(const std::string& name)
{
    TJoinFile archive("ANI");
    if (!archive.Open(GeneratedFiles::characterArchivePath()))
        return {};
    std::unique_ptr<uint8_t[]> data;
    int32_t size = 0;
    if (!archive.Read(name, data, size))
        return {};
    return {reinterpret_cast<const char*>(data.get()), static_cast<size_t>(size)};
}

bool sameTransform(const aiMatrix4x4& a, const aiMatrix4x4& b)
{
    return a.Equal(b, 1e-4f);
}

// The number of key steps after which every track repeats, or 0 if none up to 16 does.
int cycleLength(const LoadedModel& model)
{
    // Tries the shortest length first, so 4 is returned for a cycle of 4 though 8 repeats as well.
    // For 4 it compares time 0 with 4, 1 with 5 and so on to 1196 with 1200; a track that lacks a
    // key at one of those times makes trackTransform throw.
    const aiAnimation* animation = model.animation();
    for (int steps = 1; steps <= 16; ++steps) {
        bool repeats = true;
        for (unsigned c = 0; c < animation->mNumChannels && repeats; ++c)
            for (int t = 0; t + steps <= kLastKeyTime && repeats; ++t)
                repeats = sameTransform(model.trackTransform(*animation->mChannels[c], t),
                    model.trackTransform(*animation->mChannels[c], t + steps));
        if (repeats)
            return steps;
    }
    return 0;
}

class Character : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        model_ = std::make_unique<LoadedModel>(entryText(GetParam()));
        ASSERT_TRUE(model_->loaded()) << model_->error();
        // The walk tests use the animation without a null check of their own.
        ASSERT_NE(nullptr, model_->animation());
    }

    std::unique_ptr<LoadedModel> model_;
};

}  // namespace

TEST_P(Character, StandsOnTheFloorFacingNorthAboutTwoHundredLong)
{
    const Bounds bounds(model_->triangles());
    EXPECT_NEAR(0.0f, bounds.low.y, 0.5f);
    const float length = bounds.high.z - bounds.low.z;
    EXPECT_GE(length, 170.0f);
    EXPECT_LE(length, 230.0f);
    // Longer along z than wide along x, so the body lies north to south.
    EXPECT_LT(bounds.high.x - bounds.low.x, length);
    EXPECT_NEAR(0.0f, (bounds.low.x + bounds.high.x) / 2.0f, 1.0f);
    // The head is ahead, on +z: the way the turtle's heading 0 points.
    const aiVector3D head = model_->frameOrigin("Head");
    EXPECT_GT(head.z, (bounds.low.z + bounds.high.z) / 2.0f + 30.0f);
    EXPECT_NEAR(0.0f, head.x, 1.0f);
}

TEST_P(Character, CastsAFlatShadowJustAboveTheFloorUnderItself)
{
    const Bounds body(model_->triangles());
    int shadow = 0;
    for (const LoadedModel::Triangle& t : model_->triangles()) {
        if (t.texture != "shadow.bmp")
            continue;
        ++shadow;
        // Cross product of two edges. Corners running clockwise seen from above give a positive y:
        // from (0,0,0) by (0,0,1) to (1,0,0) it is (0,1,0).
        const aiVector3D front = (t.corners[1].position - t.corners[0].position)
            ^ (t.corners[2].position - t.corners[0].position);
        EXPECT_GT(front.y, 0.0f) << "seen from above";
        for (const LoadedModel::Corner& c : t.corners) {
            EXPECT_GT(c.position.y, 1.0f);
            EXPECT_LT(c.position.y, 5.0f);
        }
        const aiVector3D middle
            = (t.corners[0].position + t.corners[1].position + t.corners[2].position) / 3.0f;
        EXPECT_TRUE(middle.x > body.low.x && middle.x < body.high.x && middle.z > body.low.z
            && middle.z < body.high.z);
    }
    EXPECT_EQ(shadow, 2);
}

TEST_P(Character, FacesPointTheWayTheirNormalsSayAndWearArchivedTextures)
{
    const TextureDirectory textures(GeneratedFiles::textureArchive());
    for (const LoadedModel::Triangle& t : model_->triangles()) {
        ASSERT_TRUE(textures.contains(t.texture)) << t.texture;
        const aiVector3D front = (t.corners[1].position - t.corners[0].position)
            ^ (t.corners[2].position - t.corners[0].position);
        // A triangle with almost no area has no usable direction.
        if (front.Length() < 1e-3f)
            continue;
        // Clockwise seen from the front: the side a renderer that culls back faces shows.
        EXPECT_GT(front * (t.corners[0].normal + t.corners[1].normal + t.corners[2].normal), 0.0f);
    }
}

TEST_P(Character, WalksInACycleKeyedOnEveryWholeTimeFromZeroTo1200)
{
    const aiAnimation* animation = model_->animation();
    ASSERT_GE(animation->mNumChannels, 3u);
    for (unsigned c = 0; c < animation->mNumChannels; ++c) {
        const aiNodeAnim* track = animation->mChannels[c];
        SCOPED_TRACE(track->mNodeName.C_Str());
        ASSERT_EQ(static_cast<unsigned>(kLastKeyTime + 1), track->mNumPositionKeys);
        for (int t = 0; t <= kLastKeyTime; ++t)
            ASSERT_EQ(t, track->mPositionKeys[t].mTime);
        // Throws when no frame bears the track's name, which would leave the track moving nothing.
        EXPECT_NO_THROW(model_->frameOrigin(track->mNodeName.C_Str()));
    }
    // A cycle of four to eight steps reads as walking at one step every 200 ms; one that
    // divides 1200 runs on without a jerk where the key times wrap.
    const int steps = cycleLength(*model_);
    EXPECT_GE(steps, 4);
    EXPECT_LE(steps, 8);
    // A length of 0 means no cycle was found; the remainder would then divide by zero.
    if (steps > 0) {
        EXPECT_EQ(0, kLastKeyTime % steps);
    }
}

TEST_P(Character, KeepsItsFeetOnTheFloorAllThroughTheWalk)
{
    // Eight key times cover a whole round of the longest cycle allowed above.
    for (int t = 0; t < 8; ++t) {
        const Bounds bounds(model_->triangles(t));
        EXPECT_NEAR(0.0f, bounds.low.y, 3.0f) << "key time " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, Character, testing::Values("01B", "02B", "03B"));
