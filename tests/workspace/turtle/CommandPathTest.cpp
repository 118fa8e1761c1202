/*
 * Checks what TCommandPath plans for a command: the segments to draw and the state the turtle ends
 * in. Plan works from a start state, End puts the planned place and heading into the state it is
 * given, and ForEachSegment hands out the drawn pieces with their keys. Moves, turns and squares
 * share one table, border cases included. Circles have their own test, since they draw with the
 * pen up too and leave the turtle as it was.
 */
#include "workspace/turtle/CommandPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// A copy of a TPathSegment that the tables can spell out. The keys place a piece in the order of
// drawing: each leg of a command spans one unit, and legs that draw nothing use up their unit too.
struct Segment {
    double x0, y0, x1, y1, key0, key1;
};

// Collects the segments in the order in which the path hands them out, which the comparisons by
// index rely on.
std::vector<Segment> SegmentsOf(const TCommandPath& path)
{
    std::vector<Segment> segments;
    path.ForEachSegment([&](const TPathSegment& s) {
        segments.push_back({s.X0, s.Y0, s.X1, s.Y1, s.Key0, s.Key1});
    });
    return segments;
}

TurtleState Turtle(double x, double y, double heading, bool penDown = true)
{
    TurtleState turtle;
    turtle.X = x;
    turtle.Y = y;
    turtle.Heading = heading;
    turtle.PenDown = penDown ? 1 : 0;
    return turtle;
}

struct PathCase {
    const char* name;
    TurtleState start;
    TCommand command;
    int value;
    double endX, endY, endHeading;
    // Empty where the command draws nothing, as for a turn or a move with the pen up.
    std::vector<Segment> segments;
};

// Headings run clockwise from north, so kPi / 2 faces east. A move that meets the border ends at
// the meeting point: from (120, 100) at kPi / 4, x reaches 127 after 7 units, so y ends at 107,
// not at the 114.14 that cutting each axis alone would give. A start off the sheet goes straight
// to the border. A square's sides have keys 0 to 1, 2 to 3, 4 to 5 and 6 to 7, with the turns in
// between. If its second side is cut from 50 to 27, the later sides keep their length, so it ends
// at x = 127 - 50 = 77.
const PathCase kCases[] = {
    {"forward north", Turtle(0, 0, 0), TCommand::Forward, 100, 0, 100, 0, {{0, 0, 0, 100, 0, 1}}},
    {"backward", Turtle(5, 0, 0), TCommand::Backward, 100, 5, -100, 0, {{5, 0, 5, -100, 0, 1}}},
    {"pen up draws nothing", Turtle(0, 0, 0, false), TCommand::Forward, 30, 0, 30, 0, {}},
    {"zero leaves a dot", Turtle(4, 4, 0), TCommand::Forward, 0, 4, 4, 0, {{4, 4, 4, 4, 0, 1}}},
    {"east stops at the border", Turtle(100, 0, kPi / 2), TCommand::Forward, 100, 127, 0, kPi / 2,
        {{100, 0, 127, 0, 0, 1}}},
    {"backward stops at the south border", Turtle(3, -120, 0), TCommand::Backward, 50, 3, -127, 0,
        {{3, -120, 3, -127, 0, 1}}},
    {"diagonal stops where it meets the border", Turtle(120, 100, kPi / 4), TCommand::Forward, 20, 127, 107,
        kPi / 4, {{120, 100, 127, 107, 0, 1}}},
    {"diagonal into the corner", Turtle(117, 117, kPi / 4), TCommand::Forward, 100, 127, 127, kPi / 4,
        {{117, 117, 127, 127, 0, 1}}},
    {"on the border going out stays", Turtle(127, 0, kPi / 2), TCommand::Forward, 10, 127, 0, kPi / 2,
        {{127, 0, 127, 0, 0, 1}}},
    {"on the border going in", Turtle(127, 0, kPi / 2), TCommand::Backward, 10, 117, 0, kPi / 2,
        {{127, 0, 117, 0, 0, 1}}},
    {"off the sheet comes onto the border at once", Turtle(200, 5, 0), TCommand::Forward, 10, 127, 5, 0,
        {{200, 5, 127, 5, 0, 1}}},
    {"off the sheet heading back in still stops on the border", Turtle(-300, 0, kPi / 2), TCommand::Forward,
        50, -127, 0, kPi / 2, {{-300, 0, -127, 0, 0, 1}}},
    {"right", Turtle(1, 2, 0), TCommand::Right, 90, 1, 2, kPi / 2, {}},
    {"left from a heading, never wrapped", Turtle(0, 0, 1), TCommand::Left, 90, 0, 0, 1 - kPi / 2, {}},
    {"right zero", Turtle(0, 0, 3), TCommand::Right, 0, 0, 0, 3, {}},
    {"square turns right at each corner", Turtle(0, 0, 0), TCommand::Square, 50, 0, 0, 2 * kPi,
        {{0, 0, 0, 50, 0, 1}, {0, 50, 50, 50, 2, 3}, {50, 50, 50, 0, 4, 5}, {50, 0, 0, 0, 6, 7}}},
    {"square side stopped by the border turns from there", Turtle(100, 0, 0), TCommand::Square, 50, 77, 0,
        2 * kPi,
        {{100, 0, 100, 50, 0, 1}, {100, 50, 127, 50, 2, 3}, {127, 50, 127, 0, 4, 5}, {127, 0, 77, 0, 6, 7}}},
    {"square with the pen up", Turtle(0, 0, 0, false), TCommand::Square, 50, 0, 0, 2 * kPi, {}},
};

TEST(CommandPath, SegmentsAndEndOfEachCommand)
{
    for (const PathCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TurtleState start = c.start;
        // Set apart from the other fields of the case, so that a plan which lost the colour or the
        // pen width would show in the comparison below.
        start.ColorIndex = 3;
        start.PenWidth = 7;
        const TCommandPath path = TCommandPath::Plan(start, c.command, c.value);

        const TurtleState end = path.End(start);
        EXPECT_NEAR(end.X, c.endX, 1e-9);
        EXPECT_NEAR(end.Y, c.endY, 1e-9);
        EXPECT_NEAR(end.Heading, c.endHeading, 1e-12);
        // Puts the start's place and heading back into the end state and compares the whole, so a
        // change to any other compared field is caught without naming it.
        TurtleState others = end;
        others.X = start.X;
        others.Y = start.Y;
        others.Heading = start.Heading;
        EXPECT_EQ(others, start) << "only the place and heading change";

        const std::vector<Segment> segments = SegmentsOf(path);
        // Asserted, because the loop below indexes both lists with the same i.
        ASSERT_EQ(segments.size(), c.segments.size());
        for (size_t i = 0; i < segments.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "segment " << i);
            EXPECT_NEAR(segments[i].x0, c.segments[i].x0, 1e-9);
            EXPECT_NEAR(segments[i].y0, c.segments[i].y0, 1e-9);
            EXPECT_NEAR(segments[i].x1, c.segments[i].x1, 1e-9);
            EXPECT_NEAR(segments[i].y1, c.segments[i].y1, 1e-9);
            // Keys are compared exactly, unlike the coordinates, which may carry rounding from the
            // sine and cosine of the heading.
            EXPECT_EQ(segments[i].key0, c.segments[i].key0);
            EXPECT_EQ(segments[i].key1, c.segments[i].key1);
        }
        // Nothing the pen traces leaves the border, except a start off the sheet.
        for (size_t i = 0; i < segments.size(); ++i) {
            // Only the far end is checked, as the near end may be a start off the sheet. There is
            // no tolerance here, so a cut move has to land on the border itself and not a rounding
            // error beyond it.
            EXPECT_LE(std::fabs(segments[i].x1), TCommandPath::kBorder);
            EXPECT_LE(std::fabs(segments[i].y1), TCommandPath::kBorder);
        }
    }
}

// Moves along an axis and turns land on their values exactly: no steps to add up.
TEST(CommandPath, WholeDistancesAndAnglesAreExact)
{
    // End is given a default state, so the place and heading read back can come only from the
    // plan. -27 + 100 gives 73, while 120 + 100 is cut to 127.
    EXPECT_EQ(TCommandPath::Plan(Turtle(5, -27, 0), TCommand::Forward, 100).End({}).Y, 73);
    EXPECT_EQ(TCommandPath::Plan(Turtle(5, 120, 0), TCommand::Forward, 100).End({}).Y, 127);
    EXPECT_EQ(TCommandPath::Plan(Turtle(0, 0, 0), TCommand::Right, 90).End({}).Heading, kPi / 2);
    EXPECT_EQ(TCommandPath::Plan(Turtle(0, 0, 0), TCommand::Left, 90).End({}).Heading, -kPi / 2);
    EXPECT_EQ(TCommandPath::Plan(Turtle(0, 0, kPi / 2), TCommand::Right, 90).End({}).Heading, kPi);
}

// Around the turtle from due north of it whatever its heading, clockwise, in joined chords that
// close on the first point, drawn with the pen up too; the turtle neither moves nor turns.
TEST(CommandPath, ACircleSweepsClockwiseFromNorthInJoinedChords)
{
    for (const bool penDown : {true, false}) {
        // The heading of 1.0 is neither north nor a quarter turn, so a circle that began at the
        // heading would miss the expected first point (10, -20 + 50) = (10, 30).
        const TurtleState start = Turtle(10, -20, 1.0, penDown);
        const TCommandPath path = TCommandPath::Plan(start, TCommand::Circle, 50);
        EXPECT_EQ(path.End(start), start);

        const std::vector<Segment> chords = SegmentsOf(path);
        // Asserted before front() and back(), which must not be called on an empty vector.
        ASSERT_EQ(chords.size(), static_cast<size_t>(TCommandPath::kCircleChords));
        EXPECT_EQ(chords.front().x0, 10);
        EXPECT_EQ(chords.front().y0, 30);
        EXPECT_GT(chords.front().x1, 10) << "east first: clockwise";
        EXPECT_EQ(chords.front().key0, 0);
        // The whole circle is a single leg, so its chords share the keys from 0 to 1.
        EXPECT_EQ(chords.back().key1, 1);
        // Exact on purpose. In doubles sin(2 * kPi) is not quite 0, so a last point computed from
        // the full angle would miss x = 10 by a hair and leave the ring open.
        EXPECT_EQ(chords.back().x1, chords.front().x0);
        EXPECT_EQ(chords.back().y1, chords.front().y0);
        for (size_t i = 1; i < chords.size(); ++i) {
            // Joints are compared exactly as well: neighbouring chords must share the very same
            // point and key, with no gap or overlap in the reveal.
            EXPECT_EQ(chords[i].x0, chords[i - 1].x1);
            EXPECT_EQ(chords[i].y0, chords[i - 1].y1);
            EXPECT_EQ(chords[i].key0, chords[i - 1].key1);
            EXPECT_LT(chords[i].key0, chords[i].key1);
            // Distance from the centre (10, -20), hence the + 20. Checking the starting points is
            // enough, because each end is the start of another chord.
            EXPECT_NEAR(std::hypot(chords[i].x0 - 10, chords[i].y0 + 20), 50, 1e-9);
        }
    }
}

}  // namespace
