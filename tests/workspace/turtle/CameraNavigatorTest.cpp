#include "workspace/turtle/CameraNavigator.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

input::MouseState Mouse(int32_t lX, int32_t lY, bool left, bool right)
{
    input::MouseState state{};
    state.x = lX;
    state.y = lY;
    state.buttons[0] = left ? input::kPressed : 0x00;
    state.buttons[1] = right ? input::kPressed : 0x00;
    return state;
}
input::MouseState LeftDrag(int32_t lX, int32_t lY)
{
    return Mouse(lX, lY, true, false);
}
input::MouseState RightDrag(int32_t lY)
{
    return Mouse(0, lY, false, true);
}

class CameraNavigatorTest : public ::testing::Test {
protected:
    TCameraNavigator camera;
    void SetUp() override { camera.ResetCamera(0, 3000, -2000); }

    // Places the camera at `distance` from the turtle, up and behind it as after the reset.
    void AtDistance(double distance) { camera.ResetCamera(0, 0.6 * distance, -0.8 * distance); }
};

// ---- Placement ----

TEST_F(CameraNavigatorTest, StandsBehindAndAboveTheTurtleAndAimsAtItsPoint)
{
    TurtleState turtle;
    turtle.X = 12;
    turtle.Y = -30;
    TCameraView view = camera.UpdateCamera(turtle);
    EXPECT_FLOAT_EQ(view.Position[0], 120);
    EXPECT_FLOAT_EQ(view.Position[1], 3000);
    EXPECT_FLOAT_EQ(view.Position[2], -300 - 2000);
    const double length = std::sqrt(3000.0 * 3000 + 2000.0 * 2000);
    EXPECT_NEAR(view.Direction[0], 0, 1e-7);
    EXPECT_FLOAT_EQ(view.Direction[1], -3000 / length);
    EXPECT_FLOAT_EQ(view.Direction[2], 2000 / length);

    turtle.Heading = kPi / 2;  // facing east: behind is west
    view = camera.UpdateCamera(turtle);
    EXPECT_FLOAT_EQ(view.Position[0], 120 - 2000);
    EXPECT_FLOAT_EQ(view.Position[1], 3000);
    EXPECT_NEAR(view.Position[2], -300, 1e-3);
    EXPECT_FLOAT_EQ(view.Direction[0], 2000 / length);
    EXPECT_NEAR(view.Direction[2], 0, 1e-7);
}

// The scene keeps up at +y, so the aim must never be vertical, nor undefined.
TEST_F(CameraNavigatorTest, ACameraAboveTheTurtleStillAimsOffTheVertical)
{
    TurtleState turtle;
    turtle.X = 5;
    turtle.Heading = kPi / 2;
    struct Case {
        double x, y, z;
        double leanX, leanZ;  // the way the aim must lean
    } cases[] = {
        {0, 3000, 0, 1, 0},  // straight above: towards where the turtle faces
        {0, 3000, -1e-4, 1, 0},  // a hair behind it: the way it already leans
        {0, 3000, 1e-4, -1, 0},  // a hair ahead of it, past the top
        {0, 0, 0, 1, 0},  // on the turtle's point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.x << ", " << c.y << ", " << c.z);
        camera.ResetCamera(c.x, c.y, c.z);
        const auto d = camera.UpdateCamera(turtle).Direction;
        ASSERT_TRUE(std::isfinite(d[0]) && std::isfinite(d[1]) && std::isfinite(d[2]));
        EXPECT_NEAR(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 1, 1e-6);
        EXPECT_LT(d[1], 0);  // still down at the floor
        EXPECT_GE(std::hypot(d[0], d[2]), 9e-4f);  // well off the vertical, even in floats
        EXPECT_GT(d[0] * c.leanX + d[2] * c.leanZ, 0);
    }
}

// ---- Turning with the left button ----

TEST_F(CameraNavigatorTest, ASidewaysLeftDragSwingsAroundTheVerticalKeepingTheHeight)
{
    camera.NavigateCamera(LeftDrag(10, 0), 20, true);  // b = 0.4
    const core::Vec3<double> offset = camera.CameraOffset();
    EXPECT_NEAR(offset.x, -2000 * std::sin(-0.4), 1e-9);
    EXPECT_NEAR(offset.y, 3000, 1e-9);
    EXPECT_NEAR(offset.z, -2000 * std::cos(-0.4), 1e-9);
}

TEST_F(CameraNavigatorTest, AnUpDownLeftDragTiltsOverTheTurtleButNotBelowHeight200)
{
    camera.NavigateCamera(LeftDrag(0, -10), 20, true);  // away from the user: over the top by 0.3
    core::Vec3<double> offset = camera.CameraOffset();
    EXPECT_NEAR(offset.y, 3000 * std::cos(0.3) + 2000 * std::sin(0.3), 1e-9);
    EXPECT_NEAR(offset.z, 3000 * std::sin(0.3) - 2000 * std::cos(0.3), 1e-9);

    camera.ResetCamera(0, 3000, -2000);
    camera.NavigateCamera(LeftDrag(0, 50), 20, true);  // towards the user by 1.5: under the floor
    offset = camera.CameraOffset();
    EXPECT_EQ(offset.y, 200);
    EXPECT_NEAR(offset.z, 3000 * std::sin(-1.5) - 2000 * std::cos(-1.5), 1e-9);
    EXPECT_EQ(offset.x, 0);
}

TEST_F(CameraNavigatorTest, WithBothButtonsDownOnlyTheTurnActs)
{
    TCameraNavigator leftOnly;
    leftOnly.ResetCamera(0, 3000, -2000);
    leftOnly.NavigateCamera(LeftDrag(7, 9), 16, true);
    camera.NavigateCamera(Mouse(7, 9, true, true), 16, true);
    EXPECT_EQ(camera.CameraOffset(), leftOnly.CameraOffset());
    EXPECT_NEAR(core::length(camera.CameraOffset()), std::sqrt(3000.0 * 3000 + 2000.0 * 2000), 1e-9);
}

TEST_F(CameraNavigatorTest, NothingMovesOutsideTheViewWithoutAButtonOrInTheFirstFrame)
{
    const core::Vec3<double> start = camera.CameraOffset();
    camera.NavigateCamera(LeftDrag(30, 30), 16, false);
    camera.NavigateCamera(RightDrag(30), 16, false);
    camera.NavigateCamera(Mouse(30, 30, false, false), 16, true);
    camera.NavigateCamera(LeftDrag(30, 30), 0, true);
    camera.NavigateCamera(RightDrag(30), 0, true);
    EXPECT_EQ(camera.CameraOffset(), start);
}

// ---- Pulling with the right button ----

TEST_F(CameraNavigatorTest, ARightDragMovesTheCameraAlongItsLineToTheTurtle)
{
    const core::Vec3<double> start = camera.CameraOffset();
    camera.NavigateCamera(RightDrag(-5), 16, true);  // 32 units nearer
    const core::Vec3<double> offset = camera.CameraOffset();
    EXPECT_NEAR(core::length(offset), core::length(start) - 32, 1e-9);
    EXPECT_NEAR(offset.y / offset.z, start.y / start.z, 1e-12);
}

// The limits are tested before the change: the change that crosses one is kept, the next refused.
TEST_F(CameraNavigatorTest, APullPastALimitIsAppliedOnceThenRefused)
{
    AtDistance(3990);
    camera.NavigateCamera(RightDrag(5), 10, true);  // 20 further
    EXPECT_NEAR(core::length(camera.CameraOffset()), 4010, 1e-9);
    camera.NavigateCamera(RightDrag(5), 10, true);
    EXPECT_NEAR(core::length(camera.CameraOffset()), 4010, 1e-9);
    camera.NavigateCamera(RightDrag(-5), 10, true);  // nearer again is fine
    EXPECT_NEAR(core::length(camera.CameraOffset()), 3990, 1e-9);

    AtDistance(810);
    camera.NavigateCamera(RightDrag(-5), 10, true);
    EXPECT_NEAR(core::length(camera.CameraOffset()), 790, 1e-9);
    camera.NavigateCamera(RightDrag(-5), 10, true);
    EXPECT_NEAR(core::length(camera.CameraOffset()), 790, 1e-9);
}

// The frame after a dialog can last seconds; its pull must not put the camera on the turtle,
// through it, or out of sight.
TEST_F(CameraNavigatorTest, EvenAHugePullKeepsTheCameraOnItsSideAndInReach)
{
    for (const double t : {1e3, 1e6, 1e12}) {
        SCOPED_TRACE(t);
        AtDistance(1000);
        camera.NavigateCamera(RightDrag(-100), t, true);
        core::Vec3<double> offset = camera.CameraOffset();
        EXPECT_NEAR(core::length(offset), 600, 1e-9);
        EXPECT_GT(offset.y, 0);
        EXPECT_LT(offset.z, 0);

        AtDistance(3900);
        camera.NavigateCamera(RightDrag(100), t, true);
        EXPECT_NEAR(core::length(camera.CameraOffset()), 4200, 1e-9);
    }
}

// ---- The view's rectangle ----

TEST(CursorInViewport, IncludesAllFourEdges)
{
    const QRect view(220, 48, 400, 300);
    struct Case {
        QPoint cursor;
        bool inside;
    } cases[] = {
        {{220, 48}, true},
        {{620, 348}, true},
        {{400, 200}, true},
        {{219, 200}, false},
        {{621, 200}, false},
        {{400, 47}, false},
        {{400, 349}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TCameraNavigator::CursorInViewport(c.cursor, view), c.inside)
            << c.cursor.x() << ", " << c.cursor.y();
}

}  // namespace

// ---- Keys ----

TEST_F(CameraNavigatorTest, EachCameraKeyIsTheDragOfItsWayAndItsOppositeTakesItBack)
{
    // The drags of one 1 ms frame that turn or pull as far as a key does.
    const struct {
        TCameraStep step, opposite;
        input::MouseState drag;
    } cases[] = {
        {TCameraStep::TurnLeft, TCameraStep::TurnRight, LeftDrag(-125, 0)},
        {TCameraStep::TurnRight, TCameraStep::TurnLeft, LeftDrag(125, 0)},
        {TCameraStep::TurnUp, TCameraStep::TurnDown, LeftDrag(0, -100)},
        {TCameraStep::TurnDown, TCameraStep::TurnUp, LeftDrag(0, 100)},
        {TCameraStep::PullIn, TCameraStep::PullOut, RightDrag(-800)},
        {TCameraStep::PullOut, TCameraStep::PullIn, RightDrag(800)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        TCameraNavigator dragged;
        dragged.ResetCamera(0, 3000, -2000);
        dragged.NavigateCamera(c.drag, 1, true);
        camera.ResetCamera(0, 3000, -2000);
        camera.StepCamera(c.step);
        EXPECT_LT(core::length(camera.CameraOffset() - dragged.CameraOffset()), 1e-9);
        camera.StepCamera(c.opposite);
        EXPECT_LT(core::length(camera.CameraOffset() - core::Vec3<double>{0, 3000, -2000}), 1e-6);
    }
}

TEST_F(CameraNavigatorTest, HeldCameraKeysStopAtTheDragsLimits)
{
    for (int press = 0; press < 40; ++press)
        camera.StepCamera(TCameraStep::PullIn);
    EXPECT_GE(core::length(camera.CameraOffset()), 600);
    for (int press = 0; press < 40; ++press)
        camera.StepCamera(TCameraStep::PullOut);
    EXPECT_LE(core::length(camera.CameraOffset()), 4200);
    for (int press = 0; press < 40; ++press)
        camera.StepCamera(TCameraStep::TurnDown);
    EXPECT_EQ(camera.CameraOffset().y, 200);
}
