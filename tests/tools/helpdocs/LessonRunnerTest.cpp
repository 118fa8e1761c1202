#include "LessonRunner.h"
#include "LessonNamed.h"

#include "workspace/lessons/Lessons.h"
#include "workspace/sheet/SheetPalette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>

using namespace helpdocs;
using namespace lessons;

namespace {

std::unique_ptr<LessonRunner> Ran(const std::string& file)
{
    auto runner = std::make_unique<LessonRunner>();
    runner->run(LessonNamed(file));
    return runner;
}

uint8_t EntryOfNumber(int number)
{
    return TSheetPalette::EntryOfNumber(number);
}

}  // namespace

TEST(LessonRunnerTest, SquareByHandHasFourFullSidesAndEndsWhereItBegan)
{
    const auto runner = Ran("lekcja01");
    const TSheet& sheet = runner->sheet();
    const uint8_t blue = EntryOfNumber(4);  // the pen the program starts with
    // Forward 50 north from the centre (pixel 127, 127), then east, south and west.
    for (int t = 1; t < 50; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(sheet.Pixel(127, 127 - t), blue);  // left side
        EXPECT_EQ(sheet.Pixel(127 + t, 77), blue);  // top
        EXPECT_EQ(sheet.Pixel(177, 77 + t), blue);  // right side
        EXPECT_EQ(sheet.Pixel(177 - t, 127), blue);  // bottom
    }
    EXPECT_EQ(sheet.Pixel(152, 102), TSheet::kInitialEntry) << "inside stays white";
    EXPECT_EQ(sheet.Pixel(100, 150), TSheet::kInitialEntry) << "outside stays white";
    EXPECT_NEAR(runner->turtle().X, 0.0, 1.0);
    EXPECT_NEAR(runner->turtle().Y, 0.0, 1.0);
    EXPECT_NEAR(runner->turtle().Heading, 2 * std::numbers::pi, 1e-9);
}

TEST(LessonRunnerTest, EveryLessonIsDoableAsWrittenAndDrawsInsideTheSheet)
{
    ASSERT_GE(lessons::all().size(), 8u);
    for (const Lesson& lesson : lessons::all()) {
        SCOPED_TRACE(lesson.file);
        for (const Press& press : pressesOf(lesson))
            EXPECT_TRUE(doable(press))
                << "button " << static_cast<int>(press.button) << " value " << press.value;
        LessonRunner runner;
        runner.run(lesson);
        EXPECT_FALSE(runner.reachedBorder());
        int drawn = 0;
        for (uint8_t entry : runner.sheet().AllPixels())
            drawn += entry != TSheet::kInitialEntry;
        EXPECT_GT(drawn, 100) << "the lesson draws next to nothing";
    }
}

TEST(LessonRunnerTest, ClosedFiguresEndWhereTheyBegan)
{
    struct Case {
        const char* lesson;
        double x, y;  // where the figure starts and the turtle ends
    };
    for (const Case& c : {Case{"lekcja05", 0, 0}, Case{"lekcja06", 0, 0}, Case{"lekcja09", -30, -40}}) {
        SCOPED_TRACE(c.lesson);
        const auto runner = Ran(c.lesson);
        EXPECT_NEAR(runner->turtle().X, c.x, 1.5);
        EXPECT_NEAR(runner->turtle().Y, c.y, 1.5);
    }
}

TEST(LessonRunnerTest, PenUpWalkDrawsNothingAndPenIsDownAgainAtTheEnd)
{
    const auto runner = Ran("lekcja09");
    // The star's corner is reached with the pen up: backward 40 from the centre, then west 30.
    // The star's own lines cross that way only 17 units below the centre and at the corner.
    for (int t = 2; t < 12; ++t)
        EXPECT_EQ(runner->sheet().Pixel(127, 127 + t), TSheet::kInitialEntry) << "backward " << t;
    for (int t = 3; t < 27; ++t)
        EXPECT_EQ(runner->sheet().Pixel(127 - t, 167), TSheet::kInitialEntry) << "west " << t;
    EXPECT_EQ(runner->turtle().PenDown, 1);
}

TEST(LessonRunnerTest, FillsOfTheColouredHouseStayInsideIt)
{
    const auto runner = Ran("lekcja10");
    const TSheet& sheet = runner->sheet();
    // Walls from (0, 0) to (60, 60), roof up to (30, 112); sheet pixel = (127 + x, 127 - y).
    EXPECT_EQ(sheet.Pixel(127 + 30, 127 - 30), EntryOfNumber(3)) << "the walls are yellow";
    EXPECT_EQ(sheet.Pixel(127 + 30, 127 - 80), EntryOfNumber(1)) << "the roof is red";
    EXPECT_EQ(sheet.Pixel(127 - 20, 127 - 30), TSheet::kInitialEntry) << "no paint left of the house";
    EXPECT_EQ(sheet.Pixel(127 + 30, 127 - 120), TSheet::kInitialEntry) << "no paint above the roof";
}

TEST(LessonRunnerTest, PictureShowsEverySheetPixelInItsColour)
{
    const auto runner = Ran("lekcja03");
    const QImage picture = runner->picture();
    ASSERT_EQ(picture.size(), QSize(TSheet::kSize, TSheet::kSize));
    for (int y = 0; y < TSheet::kSize; ++y)
        for (int x = 0; x < TSheet::kSize; ++x)
            ASSERT_EQ(picture.pixel(x, y), TSheetPalette::kColors[runner->sheet().Pixel(x, y)])
                << x << "," << y;
}

TEST(LessonRunnerTest, EveryLessonEndsWithTheTurtleFacingUpAsItsPictureIsSeen)
{
    // The camera turns with the turtle: only a turtle facing up shows the floor as the picture.
    for (const Lesson& lesson : lessons::all()) {
        LessonRunner runner;
        runner.run(lesson);
        const double turns = runner.turtle().Heading / (2 * std::numbers::pi);
        EXPECT_NEAR(turns, std::round(turns), 1e-9)
            << lesson.file << " ends facing " << runner.turtle().Heading * 180 / std::numbers::pi << "°";
    }
}
