/*
 * Checks the byte format that carries a model from writer to reader. A full model must survive the
 * round trip, and the reader must refuse bytes that are cut short, too long or overwritten in
 * their counts. The damaged answers all start from the same valid one, so each refusal comes from
 * the single change made.
 */
#include "platform/xreader/XReply.h"

#include "TestModel.h"

#include <gtest/gtest.h>

namespace {

using xreader::XModel;
using xreader::XReply;

TEST(XReplyTest, ReadsBackWhatWasWritten)
{
    const XModel model = xreadertest::triangleModel();
    const files::Result<XModel> back = XReply::read(XReply::write(model));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->meshes.size(), 1u);
    const XModel::Mesh& mesh = back->meshes[0];
    EXPECT_EQ(mesh.name, "Tri");
    EXPECT_EQ(mesh.textureName, "floor.bmp");
    EXPECT_EQ(mesh.positions[1].x, 1);
    EXPECT_EQ(mesh.normals[2].z, -1);
    EXPECT_EQ(mesh.uvs[2][1], 1);
    EXPECT_EQ(mesh.triangles[0][1], 2u);
    EXPECT_EQ(mesh.color.g, 0.25f);
    ASSERT_EQ(back->nodes.size(), 2u);
    EXPECT_EQ(back->nodes[0].parent, -1);
    EXPECT_EQ(back->nodes[1].parent, 0);
    EXPECT_EQ(back->nodes[1].transform.at(3, 0), 10);
    EXPECT_EQ(back->nodes[1].meshes, std::vector<uint32_t>{0});
    EXPECT_TRUE(back->hasAnimation);
    ASSERT_EQ(back->animation.size(), 1u);
    EXPECT_EQ(back->animation[0].frameName, "Body");
    EXPECT_EQ(back->animation[0].positions[1].time, 10);
    EXPECT_EQ(back->animation[0].positions[1].value.y, 5);
    EXPECT_EQ(back->animation[0].rotations[0].value.w, 1);
    EXPECT_EQ(back->animation[0].scales[0].value.z, 1);
}

TEST(XReplyTest, EveryCutOrExtendedAnswerFails)
{
    const std::vector<uint8_t> whole = XReply::write(xreadertest::triangleModel());
    // Stops at one byte short of the whole, so a cut inside or between fields is tried at each
    // place.
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(XReply::read(std::span(whole).first(length))) << length;
    std::vector<uint8_t> longer = whole;
    longer.push_back(0);
    EXPECT_FALSE(XReply::read(longer));
}

TEST(XReplyTest, CountsTheBytesCannotHoldFailBeforeAnythingIsAllocated)
{
    const std::vector<uint8_t> whole = XReply::write(xreadertest::triangleModel());
    // Offsets of the counts in the answer above: meshes, the mesh's name, positions, triangles.
    struct Case {
        const char* what;
        size_t offset;
        uint32_t value;
    };
    // The first count follows four bytes of magic, and the name length follows it at 8. The name
    // "Tri" takes bytes 12 to 14, which puts the position count at 15; a change to the test
    // model's name moves that offset.
    const Case cases[] = {
        {"mesh count", 4, 0xFFFFFFFF},
        {"name length", 8, 0x7FFFFFFF},
        {"position count", 15, 99999999},
        {"one position too many", 15, 4},
        {"magic", 0, 0x314D5259},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = whole;
        // Counts are stored with the lowest byte first: the value 4 becomes 4, 0, 0, 0.
        for (int i = 0; i < 4; ++i)
            bytes[c.offset + static_cast<size_t>(i)] = static_cast<uint8_t>(c.value >> (8 * i));
        EXPECT_FALSE(XReply::read(bytes)) << c.what;
    }
}

}  // namespace
