#include "workspace/turtle/TurtleMotion.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxFrames = 1000000;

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

    // A command's path, planned where the command was done, walked from the turtle as it stands.
    void Start(TCommand command, int32_t value) { motion.Start(TCommandPath::Plan(turtle, command, value)); }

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
    TCommand command;
    int value;
    double milliseconds;  // the command's length at its speeds
};

const CommandCase kCommands[] = {
    {"Forward100East", 0, 0, kPi / 2, TCommand::Forward, 100, 100 / 0.03},
    {"Backward100", 0, 0, 0.3, TCommand::Backward, 100, 100 / 0.03},
    {"Forward100StopsAtBorder", 100, 0, kPi / 2, TCommand::Forward, 100, 27 / 0.03},
    {"Right90", 0, 0, 0, TCommand::Right, 90, 1000 * kPi / 2},
    {"Left37", 0, 0, 2, TCommand::Left, 37, 1000 * 37 * kPi / 180},
    {"Circle50", 10, -20, 1, TCommand::Circle, 50, 2000 * kPi},
    {"Square50", 0, 0, 0, TCommand::Square, 50, 4 * (50 / 0.03 + 1000 * kPi / 2)},
    {"Square80AtBorder", 90, 90, 0.5, TCommand::Square, 80, -1},  // sides cut short: time not checked
    // Set off the sheet by the turtle dialog: back on the border at once, however far away, and
    // a move ends there.
    {"OffRightForward", 3000, 0, 0, TCommand::Forward, 10, 0},
    {"OffLeftForwardBackIn", -1e6, 20, kPi / 2, TCommand::Forward, 100, 0},
    {"OffTopBackward", 5, 4000, 1, TCommand::Backward, 50, 0},
    {"OffBottomForwardAway", -30, -1e9, kPi, TCommand::Forward, 100, 0},
    // From the corner the first side is there at once and the second runs along the border; then
    // the square walks on from the border as usual: two sides of 50 and its four corners.
    {"OffCornerSquare", 3000, 3000, 0, TCommand::Square, 50, 2 * 50 / 0.03 + 4 * 1000 * kPi / 2},
};

void PrintTo(const CommandCase& command, std::ostream* os)
{
    *os << command.name;
}

class FrameRateTest : public TurtleMotionTest,
                      public ::testing::WithParamInterface<std::tuple<CommandCase, double>> { };

TEST_P(FrameRateTest, EndsExactlyWhereThePathEndsInTheFrameItsTimeRunsOut)
{
    const auto& [command, t] = GetParam();
    Place(command.x, command.y, command.heading);
    const TurtleState start = turtle;
    const TCommandPath planned = TCommandPath::Plan(turtle, command.command, command.value);
    Start(command.command, command.value);

    const double elapsed = RunCommand(t);

    EXPECT_EQ(turtle, planned.End(start)) << "bit for bit, whatever the frames";
    EXPECT_EQ(host.ends, 1);
    if (command.milliseconds >= 0) {
        EXPECT_GE(elapsed, command.milliseconds - 1e-6);
        EXPECT_LT(elapsed, command.milliseconds + t + 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(kCommands, FrameRateTest,
    ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::Values(1.0, 7.0, 16.7, 100.0, 1000.0)),
    [](const auto& info) {
        return std::get<0>(info.param).name + "_" + std::to_string(static_cast<int>(std::get<1>(info.param)))
            + "ms";
    });

// ---- The reveal ----

// Frames of uneven length, some empty, as a real clock may give them: the keys only grow, stay
// within the legs that draw and reach the end of each of them.
TEST_F(TurtleMotionTest, RevealKeysOnlyGrowAndReachTheEndOfEachDrawingLeg)
{
    struct Case {
        TCommand command;
        int value;
        std::vector<double> legEnds;  // of the legs that draw
    } cases[] = {
        {TCommand::Forward, 100, {1}},
        {TCommand::Forward, 0, {1}},
        {TCommand::Circle, 30, {1}},
        {TCommand::Square, 40, {1, 3, 5, 7}},
        {TCommand::Right, 90, {}},
    };
    const double frames[] = {0, 16, 3, 0, 41, 17, 250};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "command " << static_cast<int>(c.command));
        host.reveals.clear();
        Place(0, 0, 0);
        Start(c.command, c.value);
        for (int frame = 0; motion.Motion() != msIdle && frame < kMaxFrames; ++frame)
            motion.StepMotion(frames[frame % std::size(frames)]);

        for (size_t i = 1; i < host.reveals.size(); ++i)
            EXPECT_GT(host.reveals[i], host.reveals[i - 1]) << "reveal " << i;
        for (const double key : host.reveals) {
            const bool drawing = std::any_of(c.legEnds.begin(), c.legEnds.end(),
                [key](double end) { return key >= end - 1 && key <= end; });
            EXPECT_TRUE(drawing) << key << " lies in a leg that does not draw";
        }
        for (const double end : c.legEnds)
            EXPECT_TRUE(std::find(host.reveals.begin(), host.reveals.end(), end) != host.reveals.end())
                << "never reached " << end;
    }
}

TEST_F(TurtleMotionTest, WithThePenUpAMoveRevealsNothingButACircleDoes)
{
    turtle.PenDown = 0;
    Start(TCommand::Square, 30);
    RunCommand(16);
    EXPECT_TRUE(host.reveals.empty());

    Start(TCommand::Circle, 30);
    RunCommand(16);
    ASSERT_FALSE(host.reveals.empty());
    EXPECT_EQ(host.reveals.back(), 1.0);
}

// ---- The walk ----

// Between its frames the turtle stands on the path: a square's turns happen on its corners and
// only to the right, and a circle leaves the turtle where it is.
TEST_F(TurtleMotionTest, ASquareTurnsRightOnItsCornersAndACircleStaysPut)
{
    Start(TCommand::Square, 50);
    double heading = turtle.Heading;
    int turning = 0;
    for (int frame = 0; motion.Motion() != msIdle && frame < kMaxFrames; ++frame) {
        motion.StepMotion(16);
        EXPECT_GE(turtle.Heading, heading);
        heading = turtle.Heading;
        if (motion.Motion() == msTurn) {
            ++turning;
            const auto near = [](double v, double to) { return std::fabs(v - to) < 1e-9; };
            const bool corner
                = (near(turtle.X, 0) || near(turtle.X, 50)) && (near(turtle.Y, 0) || near(turtle.Y, 50));
            EXPECT_TRUE(corner) << turtle.X << ", " << turtle.Y;
        }
    }
    EXPECT_GT(turning, 0);

    Place(10, 20, kPi / 2);
    Start(TCommand::Circle, 50);
    for (int frame = 0; motion.Motion() != msIdle && frame < kMaxFrames; ++frame) {
        motion.StepMotion(16);
        EXPECT_EQ(motion.Motion() == msIdle || motion.Motion() == msCircle, true);
        EXPECT_EQ(turtle.X, 10);
        EXPECT_EQ(turtle.Y, 20);
        EXPECT_EQ(turtle.Heading, kPi / 2);
    }
}

TEST_F(TurtleMotionTest, AMoveWalksItsPathAtItsSpeed)
{
    Place(0, 0, 0);
    Start(TCommand::Forward, 100);
    EXPECT_EQ(motion.Motion(), msMove);
    EXPECT_EQ(turtle.Y, 0) << "nothing moves before the next frame";
    motion.StepMotion(1000);
    EXPECT_NEAR(turtle.Y, 30, 1e-9);
    EXPECT_NEAR(host.reveals.back(), 0.3, 1e-12);
}

// ---- A track bar at 0 ----

TEST_F(TurtleMotionTest, AZeroCommandEndsWithoutMoving)
{
    Start(TCommand::Forward, 0);
    EXPECT_EQ(RunCommand(16), 16);
    EXPECT_EQ(turtle, TurtleState{});

    Start(TCommand::Right, 0);
    EXPECT_EQ(RunCommand(16), 16);
    EXPECT_EQ(turtle, TurtleState{});

    Start(TCommand::Circle, 0);
    EXPECT_NEAR(RunCommand(16), 2000 * kPi, 16);
    EXPECT_EQ(host.ends, 3);
}

// ---- Ending ----

// The window lets waiting input through when a command ends; a command started there must run.
TEST_F(TurtleMotionTest, ACommandStartedWhileTheLastOneEndsIsCarriedOut)
{
    bool once = true;
    host.onEndMotion = [&] {
        if (std::exchange(once, false))
            Start(TCommand::Right, 90);
    };
    Start(TCommand::Forward, 10);
    RunCommand(16);
    EXPECT_EQ(host.ends, 2);
    EXPECT_EQ(turtle.Y, 10);
    EXPECT_EQ(turtle.Heading, kPi / 2);
}

TEST_F(TurtleMotionTest, AnIdleEngineDoesNothing)
{
    motion.StepMotion(100);
    EXPECT_TRUE(host.reveals.empty());
    EXPECT_EQ(host.ends, 0);
    EXPECT_EQ(turtle, TurtleState{});
}

}  // namespace
