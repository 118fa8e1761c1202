#pragma once

#include "platform/input/MouseState.h"
#include "workspace/turtle/TurtleState.h"

#include <array>

class QPoint;
class QRect;

using TVector4 = std::array<double, 4>;
using TMatrix4 = std::array<TVector4, 4>;  // row by row, acting on column vectors

// Where the scene's camera stands and the unit vector it looks along, in world units, as the
// scene takes them. The direction is never parallel to the vertical, which the scene keeps as up.
struct TCameraView {
    std::array<float, 3> Position;
    std::array<float, 3> Direction;
};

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

    // The camera's world place and aim for the turtle as it stands now; called once per frame.
    TCameraView UpdateCamera(const TurtleState& turtle);

    // Whether a cursor at `cursor` (window client coordinates) is over the view at `viewport`;
    // the right and bottom edges count as inside.
    static bool CursorInViewport(const QPoint& cursor, const QRect& viewport);

    // M × v, computed into a new vector so that the result may replace v.
    static TVector4 TransformVector(const TMatrix4& M, const TVector4& v);

    const TVector4& CameraOffset() const { return FCameraOffset; }

private:
    void Turn(const input::MouseState& State, double t);
    void Pull(const input::MouseState& State, double t);
    void BuildCameraRotation(double a, double b);
    void BuildTurtleMatrix(const TurtleState& turtle);

    TVector4 FCameraOffset;  // w is always 1
    TMatrix4 FCameraRotation;  // the rotation of the current drag
    TMatrix4 FTurtleMatrix;  // the turtle's heading and place in the world
};
