// The checker against drawings made by presses: the same drawing pressed any way passes, each
// kind of difference is told in its words on the lines that made it, and the first line that
// leaves the target is found.
#include "Presses.h"
#include "RandomProgram.h"

#include "workspace/drawing/DrawingCheck.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace presses;

namespace {

// The first challenge: a square of side 100 drawn with right turns.
const std::vector<TAction> kSquare = Times(4, {F(100), R(90)});

// Two programs expected to give equal drawings. Name becomes the suffix of the test's name through
// the lambda of the instantiation, so it has to be unique in the suite and made of plain letters,
// digits or underscores.
struct SameCase {
    std::string Name;
    std::vector<TAction> Target, Drawn;

    // gtest finds this by argument lookup when it prints a parameter; without it a failure would
    // show the raw bytes of the struct.
    friend void PrintTo(const SameCase& c, std::ostream* os) { *os << c.Name; }
};

class SameDrawing : public ::testing::TestWithParam<SameCase> { };

// Compare gives its two arguments different roles: a line found on one side alone is missing in
// one order and extra in the other. Equal drawings therefore have to pass both ways round.
TEST_P(SameDrawing, Passes)
{
    const TDrawing target = Drawn(GetParam().Target), drawn = Drawn(GetParam().Drawn);
    const auto difference = TDrawingCheck::Compare(target, drawn);
    // The streamed text is evaluated only when the expectation fails, so the optional is read only
    // when it holds a difference.
    EXPECT_FALSE(difference) << difference->Sentence.toStdString();
    EXPECT_FALSE(TDrawingCheck::Compare(drawn, target));
    // -1 stands for no line at all; 0 would already be the first action.
    EXPECT_EQ(TDrawingCheck::FirstLineOffTarget(target, drawn), -1);
}

// Each pair ends in the same picture by another route. 270 degrees left is 90 right; OtherWayRound
// first turns east, so its left turns run through (100,0), (100,100) and (0,100), the corners of
// kSquare in reverse. B(60) and a half turn with F(60) both draw from (0,0) to (0,-60). In the
// filled pair four turns bring the turtle back to facing up, so R(45) and F(10) lead into the
// square both times.
INSTANTIATE_TEST_SUITE_P(Cases, SameDrawing,
    ::testing::Values(SameCase{"LeftTurnsOf270", kSquare, Times(4, {F(100), L(270)})},
        SameCase{"FourShortSteps", kSquare, Times(4, {F(25), F(25), F(25), F(25), R(90)})},
        SameCase{"OtherWayRound", kSquare, Then({R(90)}, Times(4, {F(100), L(90)}))},
        SameCase{"ThreeLeftTurnsAtEachCorner", kSquare, Times(4, {F(100), L(90), L(90), L(90)})},
        SameCase{"SquareCommand", kSquare, {S(100)}},
        SameCase{"OwnButton", kSquare, Times(4, {Own({F(100), R(90)})})},
        SameCase{"LineDrawnTwice", {F(100)}, {F(100), B(100), F(100)}},
        SameCase{"BackwardIsForwardTurnedRound", {B(60)}, {R(180), F(60)}},
        SameCase{"CircleTwice", {C(40)}, {C(40), C(40)}},
        SameCase{"FilledSquareEitherWay", Then(kSquare, {PenUp(), R(45), F(10), Color("czerwony"), Fill()}),
            Then(Times(4, {F(100), L(270)}), {PenUp(), R(45), F(10), Color("czerwony"), Fill()})}),
    [](const auto& info) { return info.param.Name; });

// Lines counts from 0 in the Drawn program, never in Target, and stays empty when the fault is
// something absent or belongs to the sheet beneath. Sentence is the whole Polish text with its
// numbers, so a new wording in the checker has to be copied here.
struct DifferenceCase {
    std::string Name;
    std::vector<TAction> Target, Drawn;
    TDifferenceKind Kind;
    std::string Sentence;
    std::vector<int> Lines;

    friend void PrintTo(const DifferenceCase& c, std::ostream* os) { *os << c.Name; }
};

class Difference : public ::testing::TestWithParam<DifferenceCase> { };

TEST_P(Difference, IsToldOnTheLinesThatMadeIt)
{
    const DifferenceCase& c = GetParam();
    const auto difference = TDrawingCheck::Compare(Drawn(c.Target), Drawn(c.Drawn));
    // Stops the test here when nothing was found, because the checks below read through the
    // optional.
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->Kind, c.Kind);
    EXPECT_EQ(difference->Sentence.toStdString(), c.Sentence);
    EXPECT_EQ(difference->Lines, c.Lines);
}

// The pen is lifted before the step inside, so that step leaves no line. The square takes actions
// 0 to 7, then come PenUp 8, R 9, F 10 and Fill 11. It is built from kSquare and must stay below
// it, as globals of one file are initialised in the order they are written.
const std::vector<TAction> kFilled = Then(Then(kSquare, {PenUp(), R(45), F(10)}), {Fill()});

// The expected lines follow from counting actions. In LastSideTooLong three sides with turns fill
// 0 to 5, so F(130) is 6. In ExtraLine the square fills 0 to 7, L(45) is 8 and F(50) is 9.
// MirrorImage blames the turns 1, 3, 5, 7 and not the sides, while StartedElsewhere names only the
// first line drawn, 5. F(0) in CircleTooSmall draws nothing but still takes number 0. FillOutside
// has both a missing and a stray fill, and the missing one is told.
INSTANTIATE_TEST_SUITE_P(Cases, Difference,
    ::testing::Values(DifferenceCase{"SidesTooShort", kSquare, Times(4, {F(80), R(90)}),
                          TDifferenceKind::SidesTooShort, "Boki są za krótkie: 80 zamiast 100", {0, 2, 4, 6}},
        DifferenceCase{"SidesTooLong", kSquare, Times(4, {F(120), R(90)}), TDifferenceKind::SidesTooLong,
            "Boki są za długie: 120 zamiast 100", {0, 2, 4, 6}},
        DifferenceCase{"StartedElsewhere", kSquare, Then({PenUp(), L(90), F(20), R(90), PenDown()}, kSquare),
            TDifferenceKind::Moved, "Rysunek jest w innym miejscu", {5}},
        DifferenceCase{"MirrorImage", kSquare, Times(4, {F(100), L(90)}), TDifferenceKind::TurnOtherWay,
            "Skręć w drugą stronę", {1, 3, 5, 7}},
        DifferenceCase{"OneSideMissing", kSquare, Times(3, {F(100), R(90)}), TDifferenceKind::MissingLine,
            "Brakuje jeszcze jednej linii", {}},
        DifferenceCase{"NothingDrawnYet", kSquare, {R(90)}, TDifferenceKind::MissingLines,
            "Brakuje jeszcze 4 linii", {}},
        DifferenceCase{"TwoSidesMissing", kSquare, Times(2, {F(100), R(90)}), TDifferenceKind::MissingLines,
            "Brakuje jeszcze 2 linii", {}},
        DifferenceCase{"LastSideTooLong", kSquare, Then(Times(3, {F(100), R(90)}), {F(130)}),
            TDifferenceKind::LineTooLong, "Jedna linia jest za długa", {6}},
        DifferenceCase{"LastSideTooShort", kSquare, Then(Times(3, {F(100), R(90)}), {F(60)}),
            TDifferenceKind::LineTooShort, "Jedna linia jest za krótka", {6}},
        DifferenceCase{"OneLineTooShort", {F(100)}, {F(25), F(25)}, TDifferenceKind::LineTooShort,
            "Jedna linia jest za krótka", {0, 1}},
        DifferenceCase{"ExtraLine", kSquare, Then(kSquare, {L(45), F(50)}), TDifferenceKind::ExtraLine,
            "Jedna linia jest niepotrzebna", {9}},
        DifferenceCase{"ExtraLines", kSquare, Then(kSquare, {L(45), F(50), L(90), F(20)}),
            TDifferenceKind::ExtraLines, "Kilka linii jest niepotrzebnych", {9, 11}},
        DifferenceCase{"OtherColour", Then({Color("czerwony")}, kSquare), kSquare, TDifferenceKind::Color,
            "Inny kolor: miał być czerwony", {0, 2, 4, 6}},
        DifferenceCase{"OneSideInOtherColour", kSquare,
            Then(Times(2, {F(100), R(90)}), {Color("zielony"), F(100), R(90), F(100)}),
            TDifferenceKind::Color, "Inny kolor: miał być niebieski", {5, 7}},
        DifferenceCase{"OtherWidth", Then({Width(5)}, kSquare), kSquare, TDifferenceKind::Width,
            "Inna grubość pisaka: miała być 5", {0, 2, 4, 6}},
        DifferenceCase{"CircleTooSmall", {C(50)}, {F(0), C(30)}, TDifferenceKind::CircleTooSmall,
            "Koło jest za małe: 30 zamiast 50", {1}},
        DifferenceCase{"CircleTooBig", {C(50)}, {C(70)}, TDifferenceKind::CircleTooBig,
            "Koło jest za duże: 70 zamiast 50", {0}},
        DifferenceCase{"ExtraCircle", {F(50)}, {F(50), C(20)}, TDifferenceKind::ExtraCircle,
            "Jedno koło jest niepotrzebne", {1}},
        DifferenceCase{"MissingCircle", {F(50), C(20)}, {F(50)}, TDifferenceKind::MissingCircle,
            "Brakuje jeszcze koła", {}},
        DifferenceCase{"FillMissing", kFilled, Then(kSquare, {PenUp(), R(45), F(10)}),
            TDifferenceKind::FillMissing, "Brakuje wypełnienia", {}},
        DifferenceCase{"FillInOtherColour", kFilled,
            Then(kSquare, {PenUp(), R(45), F(10), Color("żółty"), Fill()}), TDifferenceKind::FillColor,
            "Inny kolor wypełnienia: miał być niebieski", {12}},
        DifferenceCase{"FillOutside", kFilled, Then(kSquare, {PenUp(), L(135), F(10), Fill()}),
            TDifferenceKind::FillMissing, "Brakuje wypełnienia", {}},
        DifferenceCase{"ExtraFill", kSquare, kFilled, TDifferenceKind::FillExtra,
            "Jedno wypełnienie jest niepotrzebne", {11}},
        DifferenceCase{"ErasingPen", {F(50)}, {PenMode(pmErase), F(50)}, TDifferenceKind::PenMode,
            "Pisak miał rysować inaczej", {1}},
        DifferenceCase{"OtherPicture", Then({Picture(3)}, kSquare), Then({Picture(4)}, kSquare),
            TDifferenceKind::Picture, "Pod rysunkiem miał być inny obrazek", {}},
        DifferenceCase{"OtherBackground", Then({Background(ColorNamed("żółty"))}, kSquare), kSquare,
            TDifferenceKind::Background, "Inny kolor tła: miał być żółty", {}},
        // The biggest difference is told: the shape before its colour.
        DifferenceCase{"ShortSidesBeforeColour", Then({Color("czerwony")}, kSquare), Times(4, {F(80), R(90)}),
            TDifferenceKind::SidesTooShort, "Boki są za krótkie: 80 zamiast 100", {0, 2, 4, 6}}),
    [](const auto& info) { return info.param.Name; });

// Line is the expected index in Drawn, counted from 0, or -1 when the program has not left the
// target.
struct OffTargetCase {
    std::string Name;
    std::vector<TAction> Drawn;
    int Line;

    friend void PrintTo(const OffTargetCase& c, std::ostream* os) { *os << c.Name; }
};

class FirstLineOff : public ::testing::TestWithParam<OffTargetCase> { };

// The target is the filled square for each case. Unlike Compare, this search accepts an unfinished
// program: what is still missing does not count as leaving the target.
TEST_P(FirstLineOff, IsFound)
{
    EXPECT_EQ(TDrawingCheck::FirstLineOffTarget(Drawn(kFilled), Drawn(GetParam().Drawn)), GetParam().Line);
}

// NotYetDone passes because F(30) covers part of the top side. PastTheCorner runs from x = 0 to
// 120 where the side ends at 100, so action 2 is the first off. A wrong turn or a new colour is
// blamed on the line drawn after it: L(90) is 1 but the answer is 2, and the colour is 2 but the
// answer is 3.
INSTANTIATE_TEST_SUITE_P(Cases, FirstLineOff,
    ::testing::Values(OffTargetCase{"NotYetDone", {F(100), R(90), F(30)}, -1},
        OffTargetCase{"PastTheCorner", {F(100), R(90), F(120), R(90), F(100)}, 2},
        OffTargetCase{"TurnedTheOtherWay", {F(100), L(90), F(100)}, 2},
        OffTargetCase{"ColourChangedOnTheWay", {F(100), R(90), Color("czerwony"), F(100)}, 3},
        OffTargetCase{"FilledOutside", Then(kSquare, {PenUp(), L(135), F(10), Fill()}), 11}),
    [](const auto& info) { return info.param.Name; });

// Seeded random programs of every kind: the same drawing pressed in split steps (each command
// done as two of the same kind) is the same drawing.
class SplitSteps : public ::testing::TestWithParam<uint32_t> { };

// The split list is longer, so its line numbers differ from those of the original. The comparison
// has to look at what was drawn and not at which action drew it.
TEST_P(SplitSteps, DrawTheSameDrawing)
{
    TRandomProgram random(GetParam());
    const std::vector<TAction> actions = random.Actions(200);
    std::vector<TAction> split;
    for (const TAction& action : actions) {
        // This relies on the order of the enum: every kind from Forward up to Left is taken as one
        // whose value can be divided. A kind inserted between them would be split too.
        const bool splits = action.Kind >= TActionKind::Forward && action.Kind <= TActionKind::Left;
        // A value of 0 or 1 cannot give two parts of at least 1, and the range asked of Int below
        // would be empty.
        if (!splits || action.Value < 2) {
            split.push_back(action);
            continue;
        }
        // The bounds keep both parts at 1 or more, and together they make the whole: 5 may become
        // 2 and 3, while 2 can only become 1 and 1.
        const int first = random.Int(1, action.Value - 1);
        split.push_back({action.Kind, first});
        split.push_back({action.Kind, action.Value - first});
    }
    const TDrawing target = TDrawing::Of(TurtleState{}, actions), drawn = TDrawing::Of(TurtleState{}, split);
    const auto difference = TDrawingCheck::Compare(target, drawn);
    EXPECT_FALSE(difference) << difference->Sentence.toStdString();
    EXPECT_EQ(TDrawingCheck::FirstLineOffTarget(target, drawn), -1);
}

// The end of Range is left out, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, SplitSteps, ::testing::Range(1u, 21u));

}  // namespace
