#pragma once

#include "platform/core/Math.h"
#include "platform/input/MouseState.h"
#include "workspace/turtle/TurtleState.h"

class QPoint;
class QRect;

// Where the scene's camera stands and the unit vector it looks along, in world units, as the
// scene takes them. The direction is never parallel to the vertical, which the scene keeps as up.
struct TCameraView {
    core::Vector Position;
    core::Vector Direction;
};

// One press of a camera key: a turn as a short drag with the left button would make it (left and
// right swing around the vertical, up and down tilt over the turtle), or a pull nearer or further.
enum class TCameraStep { TurnLeft, TurnRight, TurnUp, TurnDown, PullIn, PullOut };

// The camera travels with the turtle: its place is kept relative to the turtle, in the turtle's
// own frame (x to its right, y up, z ahead), and it always aims at the turtle's point on the
// floor. Dragging with the left button turns it around the turtle, with the right button pulls
// it away or nearer. World units are ten sheet units; the turtle's north is world +z.
class TCameraNavigator {
public:
    TCameraNavigator();

    // The camera's initial place relative to the turtle (the camera component's position).
    void ResetCamera(double x, double y, double z);

    // Applies one read of the mouse; t is the previous frame's length in milliseconds.
    // cursorInViewport tells whether the cursor is over the 3D view (see CursorInViewport).
    void NavigateCamera(const input::MouseState& State, double t, bool cursorInViewport);

    // Applies one camera key: the same turn or pull a drag makes, by a fixed step, within the same
    // limits of height and distance.
    void StepCamera(TCameraStep step);

    // The camera's world place and aim for the turtle as it stands now; called once per frame.
    TCameraView UpdateCamera(const TurtleState& turtle);

    // Whether a cursor at `cursor` (window client coordinates) is over the view at `viewport`;
    // the right and bottom edges count as inside.
    static bool CursorInViewport(const QPoint& cursor, const QRect& viewport);

    const core::Vec3<double>& CameraOffset() const { return FCameraOffset; }

private:
    // Tilts by a and swings by b radians.
    void Turn(double a, double b);
    // Moves the camera d world units away from the turtle (nearer when negative).
    void Pull(double d);
    void BuildCameraRotation(double a, double b);
    void BuildTurtleMatrix(const TurtleState& turtle);

    core::Vec3<double> FCameraOffset;
    core::Mat4<double> FCameraRotation;  // the rotation of the current drag
    core::Mat4<double> FTurtleMatrix;  // the turtle's heading and place in the world
};
