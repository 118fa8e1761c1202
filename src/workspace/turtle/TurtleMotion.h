#pragma once

#include "workspace/turtle/CommandPath.h"
#include "workspace/turtle/TurtleState.h"

#include <cstdint>

class MotionHost;

// Walks the turtle through its commands over many frames at fixed speeds. It works on the
// window's turtle record and owns the state of the running command. Where a command ends and what
// it traces are worked out when it starts (TCommandPath), so the frames only decide how far the
// turtle has got; the host shows the trace up to there. A command is started after the host has
// begun the motion (cursor, refused input, walking character); the engine calls the host's
// EndMotion when it is done. Main thread only.
class TTurtleMotion {
public:
    TTurtleMotion(TurtleState& turtle, MotionHost& host);
    TTurtleMotion(const TTurtleMotion&) = delete;
    TTurtleMotion& operator=(const TTurtleMotion&) = delete;

    // The turtle record back to its initial values. The window then brings the pen, the
    // indicators and the background in line with it.
    void ResetTurtle();
    // The turtle to the centre facing north; nothing is drawn and no command starts.
    void GoHome();

    // The six commands, each sized by its track bar's position: sheet units for moves, circles
    // and squares, degrees for turns. None moves the turtle before the next StepMotion.
    void StartForward(int32_t position) { Start(TCommand::Forward, position); }
    void StartBackward(int32_t position) { Start(TCommand::Backward, position); }
    void StartRight(int32_t position) { Start(TCommand::Right, position); }
    void StartLeft(int32_t position) { Start(TCommand::Left, position); }
    void StartCircle(int32_t position) { Start(TCommand::Circle, position); }
    void StartSquare(int32_t position) { Start(TCommand::Square, position); }
    void Start(TCommand command, int32_t position);

    // Advances the running command by one frame; t is the previous frame's length in
    // milliseconds. Allocates nothing.
    void StepMotion(double t);

    MotionState Motion() const { return FMotion; }
    // The running command's path, from its start on; the last command's once it is over.
    const TCommandPath& Path() const { return FPath; }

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
