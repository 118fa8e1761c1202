#pragma once

#include "workspace/turtle/CommandPath.h"
#include "workspace/turtle/TurtleState.h"

#include <cstdint>

class MotionHost;

// Walks the turtle through its commands over many frames at fixed speeds. It works on the turtle
// it is given and owns the state of the running command. Where a command ends and what it traces
// are worked out before it starts (TCommandPath), so the frames only decide how far the turtle has
// got; the host shows the trace up to there, and is told by EndMotion when the command is done.
// Main thread only.
class TTurtleMotion {
public:
    TTurtleMotion(TurtleState& turtle, MotionHost& host);
    TTurtleMotion(const TTurtleMotion&) = delete;
    TTurtleMotion& operator=(const TTurtleMotion&) = delete;

    // Starts walking a command's path, planned where the command was done (TCommandPath::Plan),
    // from the turtle as it stands. Nothing moves before the next StepMotion.
    void Start(const TCommandPath& path);

    // Advances the running command by one frame; t is the previous frame's length in
    // milliseconds. Allocates nothing.
    void StepMotion(double t);

    MotionState Motion() const { return FMotion; }

private:
    void EnterLeg(int leg);
    void Finish();

    TurtleState& FTurtle;
    MotionHost& FHost;

    MotionState FMotion = msIdle;
    TCommandPath FPath;
    TurtleState FStart;  // the turtle when the command started
    int FLeg = 0;  // the leg being walked
    double FWalked = 0.0;  // how far into it, in the leg's own units
};
