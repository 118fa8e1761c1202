#include "workspace/settings/PicturePicker.h"

#include <gtest/gtest.h>

namespace {

using P = TPicturePicker;

// The character dialog's three pictures, with the reptile disabled as on the turtle dialog.
TPicturePicker Picker()
{
    return TPicturePicker(
        {{P::kReptile, {136, 24}, false}, {P::kSnail, {248, 24}, true}, {P::kTurtle, {24, 24}, true}});
}

TEST(PicturePickerTest, StartsOnTheTurtleAndPickingMovesTheFrame)
{
    TPicturePicker picker = Picker();
    EXPECT_EQ(picker.Shape, P::kTurtle);
    EXPECT_EQ(picker.Frame(), QPoint(24, 24));
    picker.Pick(P::kSnail);
    EXPECT_EQ(picker.Shape, P::kSnail);
    EXPECT_EQ(picker.Frame(), QPoint(248, 24));
    // A disabled picture and an unknown tag cannot be picked.
    picker.Pick(P::kReptile);
    picker.Pick(7);
    EXPECT_EQ(picker.Shape, P::kSnail);
    EXPECT_EQ(picker.Frame(), QPoint(248, 24));
}

TEST(PicturePickerTest, PickShapeTakesTheCurrentShapeOrLeavesTheFrame)
{
    TPicturePicker picker = Picker();
    picker.Shape = P::kSnail;
    picker.PickShape();
    EXPECT_EQ(picker.Frame(), QPoint(248, 24));
    picker.Shape = P::kReptile;
    picker.PickShape();  // a disabled picture is picked too
    EXPECT_EQ(picker.Frame(), QPoint(136, 24));
    picker.Shape = 12;
    picker.PickShape();
    EXPECT_EQ(picker.Shape, 12);
    EXPECT_EQ(picker.Frame(), QPoint(136, 24));
}

}  // namespace
