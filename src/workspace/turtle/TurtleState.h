#pragma once

#include <cstdint>

// The turtle: pen, display settings, place and heading. Copied whole into a notebook page and
// back. X grows east, Y north, in sheet units with (0, 0) at the sheet's centre; Heading in
// radians, 0 north, growing clockwise towards east, never wrapped.
struct TurtleState {
    uint8_t PenDown = 1;
    uint8_t Hidden = 0;
    int32_t Character = 3;  // 1 to 3
    int32_t ColorIndex = 12;  // pen colour index, 0 to 15
    int32_t PenWidth = 2;  // 1 to 8 pixels
    int32_t BackgroundIndex = 8;  // 0 to 15
    int32_t PenMode = 0;  // 0 draw, 1 erase, 2 invert (TPenMode)
    double X = 0.0;
    double Y = 0.0;
    double Heading = 0.0;

    bool operator==(const TurtleState&) const = default;
};

// The running turtle command.
enum MotionState : int32_t {
    msIdle = 0,
    msMove = 1,
    msCircle = 2,
    msTurn = 3,
};
