// The drawing a program makes: the pen's pieces merged into strokes however they were pressed,
// fills as the areas they paint, and what a clear leaves.
#include "Presses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace presses;

namespace {

// The start of the turtle is (0,0), facing up along y. The ends are written in a fixed order
// whichever way the pen went: smaller x first, and on an upright line smaller y first. Lines holds
// the indices of all actions that drew part of it.
struct ExpectedLine {
    double X0, Y0, X1, Y1;
    std::vector<int> Lines;
};

struct MergeCase {
    std::string Name;
    std::vector<TAction> Actions;
    std::vector<ExpectedLine> Strokes;  // in any order

    friend void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.Name; }
};

class Merge : public ::testing::TestWithParam<MergeCase> { };

// The sizes are compared first; with that, finding each wanted stroke also shows that no
// unexpected one is left, without depending on their order.
TEST_P(Merge, PiecesBecomeTheseStrokes)
{
    const TDrawing drawing = Drawn(GetParam().Actions);
    ASSERT_EQ(drawing.Strokes.size(), GetParam().Strokes.size());
    for (const ExpectedLine& want : GetParam().Strokes) {
        // Positions come from computed angles, so ends are matched within a small tolerance and
        // not exactly.
        const auto found = std::ranges::find_if(drawing.Strokes, [&](const TStroke& s) {
            return std::abs(s.X0 - want.X0) < 1e-6 && std::abs(s.Y0 - want.Y0) < 1e-6
                && std::abs(s.X1 - want.X1) < 1e-6 && std::abs(s.Y1 - want.Y1) < 1e-6;
        });
        // Has to stop the test, since the next check reads through the iterator.
        ASSERT_NE(found, drawing.Strokes.end())
            << want.X0 << "," << want.Y0 << " - " << want.X1 << "," << want.Y1;
        EXPECT_EQ(found->Lines, want.Lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Merge,
    ::testing::Values(
        MergeCase{"FourStepsAreOneLine", {F(25), F(25), F(25), F(25)}, {{0, 0, 0, 100, {0, 1, 2, 3}}}},
        MergeCase{"DrawnBackOverItself", {F(100), B(100)}, {{0, -0, 0, 100, {0, 1}}}},
        MergeCase{"OverlappingBothWays", {B(50), F(100)}, {{0, -50, 0, 50, {0, 1}}}},
        MergeCase{"PenUpGapKeepsTwo", {F(20), PenUp(), F(20), PenDown(), F(20)},
            {{0, 0, 0, 20, {0}}, {0, 40, 0, 60, {4}}}},
        MergeCase{"OtherColourKeepsTwo", {F(20), Color("czerwony"), F(20)},
            {{0, 0, 0, 20, {0}}, {0, 20, 0, 40, {2}}}},
        MergeCase{"WestwardLineRunsEast", {L(90), F(50)}, {{-50, 0, 0, 0, {1}}}},
        MergeCase{"SquareCommandIsFourLines", {S(10)},
            {{0, 0, 0, 10, {0}}, {0, 10, 10, 10, {0}}, {10, 0, 10, 10, {0}}, {0, 0, 10, 0, {0}}}},
        MergeCase{"OwnButtonIsOneLine", {F(10), Own({F(30), R(90), F(30)})},
            {{0, 0, 0, 40, {0, 1}}, {0, 40, 30, 40, {1}}}},
        MergeCase{"StopsAtTheBorder", {F(200)}, {{0, 0, 0, 127, {0}}}},
        MergeCase{"ClearLeavesOnlyWhatFollows", {F(20), Clear(), R(90), F(20)}, {{0, 20, 20, 20, {3}}}}),
    [](const auto& info) { return info.param.Name; });

// The second C(30) is action 2 and comes after PenUp, yet it is expected among the lines of the
// big circle. C(20) has another radius and stays a stroke of its own.
TEST(Drawing, CircleDrawnTwiceIsOneWhateverThePen)
{
    const TDrawing drawing = Drawn({C(30), PenUp(), C(30), C(20)});
    ASSERT_EQ(drawing.Strokes.size(), 2u);
    const auto big = std::ranges::find_if(drawing.Strokes, [](const TStroke& s) { return s.Radius == 30; });
    ASSERT_NE(big, drawing.Strokes.end());
    EXPECT_EQ(big->Shape, TStroke::Circle);
    EXPECT_EQ(big->Lines, (std::vector<int>{0, 2}));
}

TEST(Drawing, BackgroundIsTheBaseAndWipesWhatWasDrawn)
{
    const TDrawing drawing = Drawn({F(20), Fill(), Background(ColorNamed("czerwony"))});
    EXPECT_TRUE(drawing.Strokes.empty());
    EXPECT_TRUE(drawing.Fills.empty());
    EXPECT_EQ(drawing.Base.BackgroundIndex, ColorNamed("czerwony"));
    EXPECT_EQ(drawing.Base.Picture, 0u);
}

// A fill inside a square: the same area however the square's corners were rounded onto pixels,
// and a fill of an area already that colour paints nothing.
TEST(Drawing, FillIsTheAreaItPainted)
{
    // After the eight actions of the square the first Fill is action 11. The second, 12, finds the
    // area already in its colour and must add neither a fill nor a line number.
    const auto inside = std::vector<TAction>{PenUp(), R(45), F(10), Fill(), Fill()};
    const TDrawing right = Drawn(Then(Times(4, {F(60), R(90)}), inside));
    const TDrawing left = Drawn(Then(Times(4, {F(60), L(270)}), inside));
    ASSERT_EQ(right.Fills.size(), 1u);
    ASSERT_EQ(left.Fills.size(), 1u);
    EXPECT_TRUE(right.Fills[0].SameArea(left.Fills[0]));
    // Sides 60 apart leave about 59 pixels each way between them, 3481 in all. The slack of 120 is
    // two rows of 60, for corners rounded differently.
    EXPECT_NEAR(right.Fills[0].PixelCount, 59 * 59, 2 * 60);
    EXPECT_EQ(right.Fills[0].Lines, std::vector<int>{11});

    // L(45) leads away from the square to the upper left, so this fill paints the surroundings.
    const TDrawing outside = Drawn(Then(Times(4, {F(60), R(90)}), {PenUp(), L(45), F(10), Fill()}));
    ASSERT_EQ(outside.Fills.size(), 1u);
    EXPECT_FALSE(outside.Fills[0].SameArea(right.Fills[0]));
}

// R(0) is action 2 but turns nothing and is not listed. The button, action 3, is listed for the
// L(30) in its body.
TEST(Drawing, TurnsAreTheLinesThatTurned)
{
    EXPECT_EQ(Drawn({F(10), R(90), R(0), Own({F(5), L(30)}), F(5)}).Turns, (std::vector<int>{1, 3}));
}

}  // namespace
