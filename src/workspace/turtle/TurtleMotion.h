#pragma once

#include "workspace/turtle/TurtleState.h"

#include <cstdint>

class MotionHost;

// Carries out the turtle's commands over many frames at fixed speeds, drawing the trace through
// its host as it goes. It works on the window's turtle record and owns the state of the running
// command. A command is started after the host has begun the motion (cursor, disabled window,
// walking character); the engine calls the host's EndMotion when it is done.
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
    void StartForward(int32_t position);
    void StartBackward(int32_t position);
    void StartRight(int32_t position);
    void StartLeft(int32_t position);
    void StartCircle(int32_t position);
    void StartSquare(int32_t position);

    // Advances the running command by one frame; t is the previous frame's length in
    // milliseconds. Allocates nothing; a frame in which a move gathers less than one unit calls
    // nothing on the host.
    void StepMotion(double t);

    MotionState Motion() const { return FMotion; }

private:
    void Start(MotionState motion, double remaining, int32_t repeatCount);
    void AimMove(double distance);
    bool StepMove(double t);
    bool StepCircle(double t);
    void StepTurn(double t);
    void Finish();

    TurtleState& FTurtle;
    MotionHost& FHost;

    MotionState FMotion = msIdle;
    int32_t FRepeatCount = -1;  // sides of a square still to draw after this one; -1 for one command
    double FRemaining = 0.0;  // distance or angle still to go, signed; a circle's swept angle
    double FStep = 0.0;  // a move's gathered distance, a turn's last step, a circle's radius
    double FSide = 0.0;  // the side of the square being drawn
    double FFromX = 0.0;  // where the running move started, or where the border stopped it
    double FFromY = 0.0;
    double FDistance = 0.0;  // the running move's signed length from there
};
