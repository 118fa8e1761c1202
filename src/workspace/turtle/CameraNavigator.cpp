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

TMatrix4 Identity()
{
    TMatrix4 m{};
    for (int i = 0; i < 4; ++i)
        m[i][i] = 1.0;
    return m;
}

// The unit vector along (dx, dy, dz), leaned off the vertical when it is (almost) straight down:
// along the way it already leans, and straight above the turtle towards where the turtle faces,
// so that the turtle's forward stays at the top of the picture as it is when seen from behind.
std::array<float, 3> Aim(double dx, double dy, double dz, double heading)
{
    if (dx == 0.0 && dy == 0.0 && dz == 0.0)
        dy = -1.0;  // a camera on the turtle's own point looks down at it
    const double horizontal = std::sqrt(dx * dx + dz * dz);
    const double least = kMinTilt * std::fabs(dy);
    if (horizontal < least) {
        if (horizontal > 0.0) {
            dx *= least / horizontal;
            dz *= least / horizontal;
        } else {
            dx = least * std::sin(heading);
            dz = least * std::cos(heading);
        }
    }
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    return {
        static_cast<float>(dx / length), static_cast<float>(dy / length), static_cast<float>(dz / length)};
}

}  // namespace

TCameraNavigator::TCameraNavigator()
    : FCameraOffset{0.0, 0.0, 0.0, 1.0}
    , FCameraRotation(Identity())
    , FTurtleMatrix(Identity())
{
}

void TCameraNavigator::ResetCamera(double x, double y, double z)
{
    FCameraOffset = {x, y, z, 1.0};
    FCameraRotation = Identity();
    FTurtleMatrix = Identity();
}

void TCameraNavigator::NavigateCamera(const input::MouseState& State, double t, bool cursorInViewport)
{
    // Movement made outside the view, or with no button down, is dropped.
    if (!cursorInViewport)
        return;
    if ((State.buttons[0] & input::kPressed))
        Turn(State, t);
    else if ((State.buttons[1] & input::kPressed))
        Pull(State, t);
}

void TCameraNavigator::Turn(const input::MouseState& State, double t)
{
    BuildCameraRotation(State.y * t * kTiltSpeed, State.x * t * kSwingSpeed);
    FCameraOffset = TransformVector(FCameraRotation, FCameraOffset);
    if (FCameraOffset[1] < kMinHeight)
        FCameraOffset[1] = kMinHeight;
}

void TCameraNavigator::Pull(const input::MouseState& State, double t)
{
    double d = State.y * t * kPullSpeed;
    const double distance = std::sqrt(FCameraOffset[0] * FCameraOffset[0]
        + FCameraOffset[1] * FCameraOffset[1] + FCameraOffset[2] * FCameraOffset[2]);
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
    const double factor = 1.0 + d / distance;
    for (int i = 0; i < 3; ++i)
        FCameraOffset[i] *= factor;
}

// Tilt about the turtle's x axis by -a, then swing about the vertical by -b.
void TCameraNavigator::BuildCameraRotation(double a, double b)
{
    const double ca = std::cos(-a), sa = std::sin(-a);
    const double cb = std::cos(-b), sb = std::sin(-b);
    FCameraRotation[0][0] = cb;
    FCameraRotation[0][1] = sa * sb;
    FCameraRotation[0][2] = ca * sb;
    FCameraRotation[1][0] = 0.0;
    FCameraRotation[1][1] = ca;
    FCameraRotation[1][2] = -sa;
    FCameraRotation[2][0] = -sb;
    FCameraRotation[2][1] = sa * cb;
    FCameraRotation[2][2] = ca * cb;
}

void TCameraNavigator::BuildTurtleMatrix(const TurtleState& turtle)
{
    const double c = std::cos(turtle.Heading), s = std::sin(turtle.Heading);
    FTurtleMatrix[0][0] = c;
    FTurtleMatrix[0][2] = s;
    FTurtleMatrix[2][0] = -s;
    FTurtleMatrix[2][2] = c;
    FTurtleMatrix[0][3] = kWorldUnitsPerSheetUnit * turtle.X;
    FTurtleMatrix[2][3] = kWorldUnitsPerSheetUnit * turtle.Y;
}

TCameraView TCameraNavigator::UpdateCamera(const TurtleState& turtle)
{
    BuildTurtleMatrix(turtle);
    const TVector4 P = TransformVector(FTurtleMatrix, FCameraOffset);
    TCameraView view;
    view.Position = {static_cast<float>(P[0]), static_cast<float>(P[1]), static_cast<float>(P[2])};
    view.Direction = Aim(kWorldUnitsPerSheetUnit * turtle.X - P[0], -P[1],
        kWorldUnitsPerSheetUnit * turtle.Y - P[2], turtle.Heading);
    return view;
}

bool TCameraNavigator::CursorInViewport(const QPoint& cursor, const QRect& viewport)
{
    return viewport.left() <= cursor.x() && cursor.x() <= viewport.left() + viewport.width()
        && viewport.top() <= cursor.y() && cursor.y() <= viewport.top() + viewport.height();
}

TVector4 TCameraNavigator::TransformVector(const TMatrix4& M, const TVector4& v)
{
    TVector4 result{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            result[i] += M[i][j] * v[j];
    return result;
}
