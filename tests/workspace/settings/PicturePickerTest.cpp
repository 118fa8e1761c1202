#include "workspace/settings/PicturePicker.h"

#include <gtest/gtest.h>

namespace {

using P = TPicturePicker;

// The character dialog's three pictures, with the reptile disabled as on the turtle dialog.
TPicturePicker Picker()
{
    return TPicturePicker(
        {{P::Reptile, {136, 24}, false}, {P::Snail, {248, 24}, true}, {P::Turtle, {24, 24}, true}});
}

TEST(PicturePickerTest, StartsOnTheTurtleAndPickingMovesTheFrame)
{
    TPicturePicker picker = Picker();
    EXPECT_EQ(picker.Shape, P::Turtle);
    EXPECT_EQ(picker.Frame(), QPoint(24, 24));
    picker.Pick(P::Snail);
    EXPECT_EQ(picker.Shape, P::Snail);
    EXPECT_EQ(picker.Frame(), QPoint(248, 24));
    // A disabled picture and an unknown tag cannot be picked.
    picker.Pick(P::Reptile);
    picker.Pick(7);
    EXPECT_EQ(picker.Shape, P::Snail);
    EXPECT_EQ(picker.Frame(), QPoint(248, 24));
}

TEST(PicturePickerTest, PickShapeTakesTheCurrentShapeOrLeavesTheFrame)
{
    TPicturePicker picker = Picker();
    picker.Shape = P::Snail;
    picker.PickShape();
    EXPECT_EQ(picker.Frame(), QPoint(248, 24));
    picker.Shape = P::Reptile;
    picker.PickShape();  // a disabled picture is picked too
    EXPECT_EQ(picker.Frame(), QPoint(136, 24));
    picker.Shape = 12;
    picker.PickShape();
    EXPECT_EQ(picker.Shape, 12);
    EXPECT_EQ(picker.Frame(), QPoint(136, 24));
}

}  // namespace
