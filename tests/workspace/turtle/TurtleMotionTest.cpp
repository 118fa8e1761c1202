#include "workspace/turtle/TurtleMotion.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kMaxFrames = 1e6;

class TurtleMotionTest : public ::testing::Test {
protected:
    TurtleState turtle;
    RecordingHost host;
    TTurtleMotion motion{turtle, host};

    // Runs frames of t milliseconds until the command is over; returns the time it took.
    double RunCommand(double t)
    {
        double elapsed = 0.0;
        for (int frame = 0; motion.Motion() != msIdle && frame < kMaxFrames; ++frame) {
            motion.StepMotion(t);
            elapsed += t;
        }
        EXPECT_EQ(motion.Motion(), msIdle) << "the command never ended";
        return elapsed;
    }

    void Place(double x, double y, double heading)
    {
        turtle.X = x;
        turtle.Y = y;
        turtle.Heading = heading;
    }
};

// ---- The same command ends in the same place after the same time at any frame rate ----

struct CommandCase {
    std::string name;
    double x, y, heading;  // where the turtle starts
    std::function<void(TTurtleMotion&)> start;
    double endX, endY, endHeading;
    double milliseconds;  // the command's length at its nominal speeds
    int segments;  // moves and turns it is made of, each of which may end a frame late
};

const CommandCase kCommands[] = {
    {"Forward100East", 0, 0, kPi / 2, [](TTurtleMotion& m) { m.StartForward(100); }, 100, 0, kPi / 2,
        100 / 0.03, 1},
    {"Backward100North", 0, 0, 0, [](TTurtleMotion& m) { m.StartBackward(100); }, 0, -100, 0, 100 / 0.03, 1},
    {"Forward100EastFrom100StopsAtBorder", 100, 0, kPi / 2, [](TTurtleMotion& m) { m.StartForward(100); },
        127, 0, kPi / 2, 27 / 0.03, 1},
    {"Right90", 0, 0, 0, [](TTurtleMotion& m) { m.StartRight(90); }, 0, 0, kPi / 2, 1000 * kPi / 2, 1},
    {"Left90", 0, 0, 0, [](TTurtleMotion& m) { m.StartLeft(90); }, 0, 0, -kPi / 2, 1000 * kPi / 2, 1},
    {"Circle50", 10, -20, 1, [](TTurtleMotion& m) { m.StartCircle(50); }, 10, -20, 1, 2000 * kPi, 1},
    {"Square50", 0, 0, 0, [](TTurtleMotion& m) { m.StartSquare(50); }, 0, 0, 2 * kPi,
        4 * (50 / 0.03 + 1000 * kPi / 2), 8},
};

void PrintTo(const CommandCase& command, std::ostream* os)
{
    *os << command.name;
}

class FrameRateTest : public TurtleMotionTest,
                      public ::testing::WithParamInterface<std::tuple<CommandCase, double>> { };

TEST_P(FrameRateTest, EndsInTheSamePlaceAfterTheSameTime)
{
    const auto& [command, t] = GetParam();
    Place(command.x, command.y, command.heading);
    command.start(motion);

    const double elapsed = RunCommand(t);

    EXPECT_NEAR(turtle.X, command.endX, 1e-9);
    EXPECT_NEAR(turtle.Y, command.endY, 1e-9);
    EXPECT_NEAR(turtle.Heading, command.endHeading, 1e-12);
    EXPECT_EQ(host.Count(RecordingHost::End), 1);
    // A move stops when at most one unit (33 ms) is left; every part may end up to a frame late.
    EXPECT_NEAR(elapsed, command.milliseconds, command.segments * (t + 34));
}

INSTANTIATE_TEST_SUITE_P(kCommands, FrameRateTest,
    ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::Values(1.0, 7.0, 16.0, 33.0, 100.0)),
    [](const auto& info) {
        return std::get<0>(info.param).name + "_" + std::to_string(static_cast<int>(std::get<1>(info.param)))
            + "ms";
    });

// ---- Moves ----

TEST_F(TurtleMotionTest, EachStepDrawsOneLineMarksThePageAndUploadsButTheLastUnitIsNotDrawn)
{
    Place(0, 0, kPi / 2);
    motion.StartForward(100);
    RunCommand(100);  // steps of 3 units: 33 of them, then the last unit without a line

    const auto lines = host.Of(RecordingHost::Line);
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_NEAR(lines.back().x, 99, 1e-9);
    EXPECT_NEAR(turtle.X, 100, 1e-9);
    EXPECT_EQ(host.Count(RecordingHost::Modified), 33);
    EXPECT_EQ(host.Count(RecordingHost::Upload), 33);
    // Each line starts where the turtle stood before the step.
    double x = 0;
    for (size_t i = 0; i + 1 < host.calls.size(); ++i) {
        if (host.calls[i + 1].kind != RecordingHost::Line)
            continue;
        ASSERT_EQ(host.calls[i].kind, RecordingHost::Move);
        EXPECT_NEAR(host.calls[i].x, x, 1e-9);
        x = host.calls[i + 1].x;
    }
}

TEST_F(TurtleMotionTest, FramesThatGatherLessThanAUnitDoNothing)
{
    Place(0, 0, 0);
    motion.StartForward(100);
    motion.StepMotion(0);
    motion.StepMotion(16);  // 0.48 units
    motion.StepMotion(16);  // 0.96 units
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(turtle.Y, 0);

    motion.StepMotion(16);  // 1.44 units: one step
    EXPECT_NEAR(turtle.Y, 1.44, 1e-12);
    EXPECT_EQ(host.Count(RecordingHost::Line), 1);
}

// Frames of uneven length, as a real clock gives them: the steps alone add up to a hair less
// than 100 here, which the status bar's whole numbers would show as 99.
TEST_F(TurtleMotionTest, AMoveLandsExactlyOnItsWholeDistanceWhateverTheFrames)
{
    struct Case {
        double y;
        std::function<void(TTurtleMotion&)> start;
        double endY;
    };
    const Case cases[] = {
        {0, [](TTurtleMotion& m) { m.StartForward(100); }, 100},
        {0, [](TTurtleMotion& m) { m.StartBackward(100); }, -100},
        {-27, [](TTurtleMotion& m) { m.StartForward(100); }, 73},
        {120, [](TTurtleMotion& m) { m.StartForward(100); }, 127},  // the border's stop is kept
    };
    for (const Case& c : cases) {
        Place(5, c.y, 0);
        c.start(motion);
        for (int frame = 0; motion.Motion() != msIdle && frame < kMaxFrames; ++frame)
            motion.StepMotion(frame % 2 == 0 ? 10 : 17);
        EXPECT_EQ(turtle.X, 5);
        EXPECT_EQ(turtle.Y, c.endY) << "from " << c.y;
    }
}

TEST_F(TurtleMotionTest, WithThePenUpAMoveDrawsAndMarksNothing)
{
    turtle.PenDown = 0;
    motion.StartSquare(30);
    RunCommand(16);
    EXPECT_EQ(host.Count(RecordingHost::Line), 0);
    EXPECT_EQ(host.Count(RecordingHost::Modified), 0);
    EXPECT_EQ(host.Count(RecordingHost::Upload), 0);
    EXPECT_NEAR(turtle.X, 0, 1e-9);
}

// The border stops the move where it is met; the unit or less left at the end is walked without
// the border rule, so the turtle may stand up to one unit past it.
TEST_F(TurtleMotionTest, BorderRule)
{
    struct Case {
        double x, y, heading;
        int distance;
        double endX, endY;
        double units;  // walked before the move ends
    } cases[] = {
        {100, 0, kPi / 2, 100, 127, 0, 27},  // east
        {-100, 5, -kPi / 2, 100, -127, 5, 27},  // west
        {3, 120, 0, 50, 3, 127, 7},  // north
        {0, -120, 0, -50, 0, -127, 7},  // backward, south
        {125.5, 0, kPi / 2, 2, 127.5, 0, 2},  // one step of 1.44 to 126.94, then the rest unchecked
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.x << ", " << c.y << " by " << c.distance);
        host.calls.clear();
        Place(c.x, c.y, c.heading);
        if (c.distance >= 0)
            motion.StartForward(c.distance);
        else
            motion.StartBackward(-c.distance);
        EXPECT_NEAR(RunCommand(16), c.units / 0.03, 32);
        EXPECT_NEAR(turtle.X, c.endX, 1e-9);
        EXPECT_NEAR(turtle.Y, c.endY, 1e-9);
        for (const auto& line : host.Of(RecordingHost::Line)) {
            EXPECT_LE(std::fabs(line.x), 127);
            EXPECT_LE(std::fabs(line.y), 127);
        }
    }
}

TEST_F(TurtleMotionTest, ASquarePassesItsCornersTurningRightAtEach)
{
    motion.StartSquare(50);
    struct Corner {
        double x, y, heading;
    };
    std::vector<Corner> corners;
    for (int frame = 0; motion.Motion() != msIdle && frame < kMaxFrames; ++frame) {
        const MotionState before = motion.Motion();
        motion.StepMotion(16);
        if (before == msMove && motion.Motion() == msTurn)
            corners.push_back({turtle.X, turtle.Y, turtle.Heading});
    }
    const Corner expected[] = {{0, 50, 0}, {50, 50, kPi / 2}, {50, 0, kPi}, {0, 0, 3 * kPi / 2}};
    ASSERT_EQ(corners.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-9) << "corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-9) << "corner " << i;
        EXPECT_NEAR(corners[i].heading, expected[i].heading, 1e-12) << "corner " << i;
    }
}

TEST_F(TurtleMotionTest, TurnsEndOnExactlyTheAngleAskedAndAccumulate)
{
    motion.StartRight(90);
    RunCommand(7);
    EXPECT_DOUBLE_EQ(turtle.Heading, kPi / 2);
    motion.StartRight(90);
    RunCommand(7);
    EXPECT_NEAR(turtle.Heading, kPi, 1e-12);  // never wrapped

    turtle.Heading = 0;
    motion.StartLeft(90);
    RunCommand(7);
    EXPECT_DOUBLE_EQ(turtle.Heading, -kPi / 2);
    EXPECT_TRUE(host.Of(RecordingHost::Line).empty());
    EXPECT_EQ(host.Count(RecordingHost::Upload), 0);
}

// ---- Circles ----

TEST_F(TurtleMotionTest, ACircleRunsClockwiseFromNorthInJoinedChordsWhateverThePen)
{
    turtle.PenDown = 0;
    Place(10, 20, kPi / 2);
    motion.StartCircle(50);
    RunCommand(16);

    const auto moves = host.Of(RecordingHost::Move);
    const auto lines = host.Of(RecordingHost::Line);
    ASSERT_EQ(moves.size(), lines.size());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(moves[0].x, 10, 1e-9);  // due north of the turtle, not ahead of it
    EXPECT_NEAR(moves[0].y, 70, 1e-9);
    EXPECT_GT(lines[0].x, 10);  // east first: clockwise
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_DOUBLE_EQ(moves[i].x, lines[i - 1].x);
        EXPECT_DOUBLE_EQ(moves[i].y, lines[i - 1].y);
        EXPECT_NEAR(std::hypot(lines[i].x - 10, lines[i].y - 20), 50, 1e-9);
    }
    // The last chord passes the full circle by less than one frame's angle.
    const double last = std::atan2(lines.back().x - 10, lines.back().y - 20);
    EXPECT_GT(last, 0);
    EXPECT_LE(last, 0.016 + 1e-12);
    EXPECT_EQ(host.Count(RecordingHost::Upload), static_cast<int>(lines.size()));
    EXPECT_EQ(host.Count(RecordingHost::Modified), 0);
    EXPECT_EQ(turtle.Heading, kPi / 2);
}

// ---- A track bar at 0 ----

TEST_F(TurtleMotionTest, AZeroCommandEndsWithoutMoving)
{
    motion.StartForward(0);
    EXPECT_EQ(RunCommand(16), 48);  // the first frame that gathers one unit
    EXPECT_EQ(turtle.X, 0);
    EXPECT_EQ(turtle.Y, 0);
    EXPECT_EQ(host.Count(RecordingHost::Modified), 1);  // the pen touched the page

    motion.StartRight(0);
    EXPECT_EQ(RunCommand(16), 16);
    EXPECT_EQ(turtle.Heading, 0);

    motion.StartCircle(0);
    EXPECT_NEAR(RunCommand(16), 2000 * kPi, 16);
}

// ---- Ending ----

// The window lets waiting input through when a command ends; a command started there must run.
TEST_F(TurtleMotionTest, ACommandStartedWhileTheLastOneEndsIsCarriedOut)
{
    bool once = true;
    host.onEndMotion = [&] {
        if (std::exchange(once, false))
            motion.StartRight(90);
    };
    motion.StartForward(10);
    RunCommand(16);
    EXPECT_EQ(host.Count(RecordingHost::End), 2);
    EXPECT_NEAR(turtle.Y, 10, 1e-9);
    EXPECT_DOUBLE_EQ(turtle.Heading, kPi / 2);
}

TEST_F(TurtleMotionTest, AnIdleEngineDoesNothing)
{
    motion.StepMotion(100);
    EXPECT_TRUE(host.calls.empty());
}

// ---- The turtle record ----

TEST_F(TurtleMotionTest, ResetGivesTheInitialTurtleAndHomeOnlyThePlace)
{
    turtle = {0, 1, 1, 4, 7, 2, 2, 33.5, -12.25, 7.0};

    motion.GoHome();
    EXPECT_EQ(turtle.X, 0);
    EXPECT_EQ(turtle.Y, 0);
    EXPECT_EQ(turtle.Heading, 0);
    EXPECT_EQ(turtle.PenDown, 0);
    EXPECT_EQ(turtle.ColorIndex, 4);
    EXPECT_EQ(motion.Motion(), msIdle);

    motion.ResetTurtle();
    EXPECT_EQ(turtle.PenDown, 1);
    EXPECT_EQ(turtle.Hidden, 0);
    EXPECT_EQ(turtle.Character, 3);
    EXPECT_EQ(turtle.ColorIndex, 12);
    EXPECT_EQ(turtle.PenWidth, 2);
    EXPECT_EQ(turtle.BackgroundIndex, 8);
    EXPECT_EQ(turtle.PenMode, 0);
    EXPECT_EQ(turtle.X, 0);
    EXPECT_EQ(turtle.Y, 0);
    EXPECT_EQ(turtle.Heading, 0);
    EXPECT_TRUE(host.calls.empty());
}

}  // namespace
