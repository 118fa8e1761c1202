/*
 * Checks the gate that a model must pass before its data is used. The tests start from the valid
 * triangle model, change one thing at a time and expect a refusal, then try the edge of the
 * nesting limit and a model without its optional parts.
 */
#include "platform/xreader/XModelCheck.h"

#include "TestModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using xreader::XModel;
using xreader::XModelCheck;

TEST(XModelCheckTest, RefusesWhatWouldReachTheRendererBroken)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(XModel&)> damage;
    };
    // The model has three positions and one mesh, so index 3 and mesh 1 are the first ones past
    // the end. Index -1 is written as 0xFFFFFFFF because indices are unsigned.
    const Case cases[] = {
        {"index past the positions", [](XModel& m) { m.meshes[0].triangles[0][2] = 3; }},
        {"index -1", [](XModel& m) { m.meshes[0].triangles[0][0] = 0xFFFFFFFF; }},
        {"index 2147483647", [](XModel& m) { m.meshes[0].triangles[0][1] = 2147483647; }},
        {"fewer normals than positions", [](XModel& m) { m.meshes[0].normals.pop_back(); }},
        {"more texture coordinates than positions",
            [](XModel& m) {
                m.meshes[0].uvs.push_back({0, 0});
            }},
        {"position not a number", [nan](XModel& m) { m.meshes[0].positions[0].y = nan; }},
        {"infinite normal", [inf](XModel& m) { m.meshes[0].normals[1].x = inf; }},
        {"infinite texture coordinate", [inf](XModel& m) { m.meshes[0].uvs[1][0] = -inf; }},
        {"colour not a number", [nan](XModel& m) { m.meshes[0].color.b = nan; }},
        {"frame matrix not a number", [nan](XModel& m) { m.nodes[1].transform.at(2, 2) = nan; }},
        {"key time infinite", [inf](XModel& m) { m.animation[0].positions[0].time = inf; }},
        {"rotation not a number", [nan](XModel& m) { m.animation[0].rotations[0].value.x = nan; }},
        {"scale infinite", [inf](XModel& m) { m.animation[0].scales[0].value.y = inf; }},
        {"frame names a missing mesh", [](XModel& m) { m.nodes[1].meshes = {1}; }},
        {"no frames", [](XModel& m) { m.nodes.clear(); }},
        {"root with a parent", [](XModel& m) { m.nodes[0].parent = 0; }},
        {"parent after its child", [](XModel& m) { m.nodes[1].parent = 1; }},
        {"second root", [](XModel& m) { m.nodes[1].parent = -1; }},
        {"parent past the list", [](XModel& m) { m.nodes[1].parent = 7; }},
    };
    // If the undamaged model were refused, all the cases below would pass without proving
    // anything.
    ASSERT_TRUE(XModelCheck::valid(xreadertest::triangleModel()));
    for (const Case& c : cases) {
        // A fresh model for each case, so that one damage cannot hide behind another.
        XModel model = xreadertest::triangleModel();
        c.damage(model);
        EXPECT_FALSE(XModelCheck::valid(model)) << c.what;
    }
}

TEST(XModelCheckTest, FramesNestNoDeeperThanTheLimit)
{
    XModel model = xreadertest::triangleModel();
    // Only the root stays, at index 0. Each new node names the one before it as parent, so index
    // equals depth: the loop ends with a node at kMaxFrameDepth, which is still valid, and one
    // more below it is not.
    model.nodes.resize(1);
    for (int depth = 1; depth <= XModelCheck::kMaxFrameDepth; ++depth)
        model.nodes.push_back({"", depth - 1, {}, {}});
    EXPECT_TRUE(XModelCheck::valid(model));
    model.nodes.push_back({"", XModelCheck::kMaxFrameDepth, {}, {}});
    EXPECT_FALSE(XModelCheck::valid(model));
}

// Having no normals or texture coordinates is fine; having a number that differs from the
// positions is not. The animation flag is cleared together with the tracks.
TEST(XModelCheckTest, OptionalPartsMayBeMissing)
{
    XModel model = xreadertest::triangleModel();
    model.meshes[0].normals.clear();
    model.meshes[0].uvs.clear();
    model.animation.clear();
    model.hasAnimation = false;
    EXPECT_TRUE(XModelCheck::valid(model));
}

}  // namespace
