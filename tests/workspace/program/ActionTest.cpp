#include "workspace/program/ActionTable.h"

#include <gtest/gtest.h>

namespace {

// A file's value is checked against its kind's row: each end of the range is taken, one past it
// refused, whichever kind it is.
TEST(ActionTest, AValueIsValidExactlyWithinItsKindsRange)
{
    for (const TActionEntry& row : kActionTable) {
        if (row.Fields != TActionFields::Value)
            continue;
        SCOPED_TRACE(row.Word);
        EXPECT_TRUE(TAction(row.Kind, row.Min).Valid());
        EXPECT_TRUE(TAction(row.Kind, row.Max).Valid());
        EXPECT_FALSE(TAction(row.Kind, row.Min - 1).Valid());
        EXPECT_FALSE(TAction(row.Kind, row.Max + 1).Valid());
    }
}

// The pen dialog sets what the pen buttons and the strips set, within the same ranges.
TEST(ActionTest, APenDialogsValuesAreValidWithinThePenKindsRanges)
{
    struct Case {
        TPenValues pen;
        bool valid;
    };
    const Case cases[] = {
        {{.Mode = 2, .Down = 0, .Width = TSheet::kMaxPenWidth, .ColorIndex = 15}, true},
        {{.Mode = 0, .Down = 1, .Width = 1, .ColorIndex = 0}, true},
        {{.Mode = 3, .Down = 1, .Width = 1, .ColorIndex = 0}, false},
        {{.Mode = 0, .Down = 2, .Width = 1, .ColorIndex = 0}, false},
        {{.Mode = 0, .Down = 1, .Width = TSheet::kMaxPenWidth + 1, .ColorIndex = 0}, false},
        {{.Mode = 0, .Down = 1, .Width = 1, .ColorIndex = 16}, false},
        {{.Mode = 0, .Down = 1, .Width = 1, .ColorIndex = -1}, false},
    };
    for (const Case& c : cases) {
        TAction action(TActionKind::PenDialog);
        action.Pen = c.pen;
        EXPECT_EQ(action.Valid(), c.valid)
            << c.pen.Mode << ' ' << c.pen.Down << ' ' << c.pen.Width << ' ' << c.pen.ColorIndex;
    }
}

}  // namespace
