#include "workspace/turtle/CameraNavigator.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWorldUnitsPerSheetUnit = 10.0;

// Rates per millisecond of the previous frame and per count of mouse movement.
constexpr double kTiltSpeed = 0.0015;  // radians, up and down over the turtle
constexpr double kSwingSpeed = 0.002;  // radians, around the vertical
constexpr double kPullSpeed = 0.4;  // world units

// A camera key turns by about what a brisk drag does in a few frames, and pulls by a tenth of the
// distances the camera may stand at.
constexpr double kStepTilt = 0.15;
constexpr double kStepSwing = 0.25;
constexpr double kStepPull = 320.0;

// Turning never takes the camera lower than this above the floor.
constexpr double kMinHeight = 200.0;

// A pull is refused once the camera is nearer than kMinDistance or further than kMaxDistance; the
// test comes before the change, so the change that crosses a limit is kept as the child made it.
// That change is itself bounded, though: its size is mouse movement times the previous frame's
// length, and the frame after a dialog closes can be seconds long, which would throw the camera
// through the turtle to the far side, under the floor, or past the far end of the view.
// kPullOvershoot is about the largest change of a brisk drag in an ordinary frame, so ordinary
// pulls are never cut, and no pull takes the distance below 600 or above 4200.
constexpr double kMinDistance = 800.0;
constexpr double kMaxDistance = 4000.0;
constexpr double kPullOvershoot = 200.0;

// The scene keeps the camera's up at world +y; an aim along the vertical would leave the camera
// no way to tell its left from its right. The aim is kept at least this many radians off it,
// which moves it by at most a few world units on the floor.
constexpr double kMinTilt = 1e-3;

// The unit vector along (dx, dy, dz), leaned off the vertical when it is (almost) straight down:
// along the way it already leans, and straight above the turtle towards where the turtle faces,
// so that the turtle's forward stays at the top of the picture as it is when seen from behind.
core::Vector Aim(core::Vec3<double> d, double heading)
{
    if (d.x == 0.0 && d.y == 0.0 && d.z == 0.0)
        d.y = -1.0;  // a camera on the turtle's own point looks down at it
    const double horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    const double least = kMinTilt * std::fabs(d.y);
    if (horizontal < least) {
        if (horizontal > 0.0) {
            d.x *= least / horizontal;
            d.z *= least / horizontal;
        } else {
            const core::Vec2<double> ahead = core::headingDirection(heading);
            d.x = least * ahead.x;
            d.z = least * ahead.y;
        }
    }
    const double length = core::length(d);
    return {
        static_cast<float>(d.x / length), static_cast<float>(d.y / length), static_cast<float>(d.z / length)};
}

}  // namespace

TCameraNavigator::TCameraNavigator()
{
}

void TCameraNavigator::ResetCamera(double x, double y, double z)
{
    FCameraOffset = {x, y, z};
    FCameraRotation = {};
    FTurtleMatrix = {};
}

void TCameraNavigator::NavigateCamera(const input::MouseState& State, double t, bool cursorInViewport)
{
    // Movement made outside the view, or with no button down, is dropped.
    if (!cursorInViewport)
        return;
    if ((State.buttons[0] & input::kPressed))
        Turn(State.y * t * kTiltSpeed, State.x * t * kSwingSpeed);
    else if ((State.buttons[1] & input::kPressed))
        Pull(State.y * t * kPullSpeed);
}

void TCameraNavigator::StepCamera(TCameraStep step)
{
    // As the drag that way: the mouse's right is +x and its move towards the child +y.
    switch (step) {
    case TCameraStep::TurnLeft:
        return Turn(0.0, -kStepSwing);
    case TCameraStep::TurnRight:
        return Turn(0.0, kStepSwing);
    case TCameraStep::TurnUp:
        return Turn(-kStepTilt, 0.0);
    case TCameraStep::TurnDown:
        return Turn(kStepTilt, 0.0);
    case TCameraStep::PullIn:
        return Pull(-kStepPull);
    case TCameraStep::PullOut:
        return Pull(kStepPull);
    }
}

void TCameraNavigator::Turn(double a, double b)
{
    BuildCameraRotation(a, b);
    FCameraOffset = core::transformDirection(FCameraOffset, FCameraRotation);
    if (FCameraOffset.y < kMinHeight)
        FCameraOffset.y = kMinHeight;
}

void TCameraNavigator::Pull(double d)
{
    const double distance = core::length(FCameraOffset);
    if (!(distance > 0.0))
        return;  // no line through the turtle to move along
    if ((distance < kMinDistance && d < 0.0) || (distance > kMaxDistance && d > 0.0))
        return;
    if (d < 0.0)
        d = std::max(d, kMinDistance - kPullOvershoot - distance);
    else if (d > 0.0)
        d = std::min(d, kMaxDistance + kPullOvershoot - distance);
    else
        return;  // no movement, or none that makes sense
    FCameraOffset = FCameraOffset * (1.0 + d / distance);
}

// Tilt about the turtle's x axis by -a, then swing about the vertical by -b.
void TCameraNavigator::BuildCameraRotation(double a, double b)
{
    const double ca = std::cos(-a), sa = std::sin(-a);
    const double cb = std::cos(-b), sb = std::sin(-b);
    FCameraRotation.setAxis(0, {cb, 0.0, -sb});
    FCameraRotation.setAxis(1, {sa * sb, ca, sa * cb});
    FCameraRotation.setAxis(2, {ca * sb, -sa, ca * cb});
}

void TCameraNavigator::BuildTurtleMatrix(const TurtleState& turtle)
{
    // The turtle's right, up and ahead, and its place, in the world.
    const core::Vec2<double> ahead = core::headingDirection(turtle.Heading);
    FTurtleMatrix.setAxis(0, {ahead.y, 0.0, -ahead.x});
    FTurtleMatrix.setAxis(2, {ahead.x, 0.0, ahead.y});
    FTurtleMatrix.setOrigin({kWorldUnitsPerSheetUnit * turtle.X, 0.0, kWorldUnitsPerSheetUnit * turtle.Y});
}

TCameraView TCameraNavigator::UpdateCamera(const TurtleState& turtle)
{
    BuildTurtleMatrix(turtle);
    const core::Vec3<double> place = core::transformPoint(FCameraOffset, FTurtleMatrix);
    TCameraView view;
    view.Position = {static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.z)};
    view.Direction = Aim(FTurtleMatrix.origin() - place, turtle.Heading);
    return view;
}

bool TCameraNavigator::CursorInViewport(const QPoint& cursor, const QRect& viewport)
{
    return viewport.left() <= cursor.x() && cursor.x() <= viewport.left() + viewport.width()
        && viewport.top() <= cursor.y() && cursor.y() <= viewport.top() + viewport.height();
}
