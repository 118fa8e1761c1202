#include "workspace/turtle/TurtleMotion.h"

#include "workspace/turtle/MotionHost.h"

#include <cmath>
#include <numbers>

namespace {

// Speeds per millisecond of the previous frame, so that a command takes as long at any frame rate.
constexpr double kMoveSpeed = 0.03;  // sheet units
constexpr double kTurnSpeed = 0.001;  // radians, for turns and for the angle a circle sweeps
// A move steps only once it has gathered a whole unit: fast frames then do nothing at all instead
// of drawing lines shorter than a pixel and uploading the sheet for each.
constexpr double kMinStep = 1.0;
constexpr double kBorder = 127.0;
constexpr double kFullCircle = 2.0 * std::numbers::pi;
constexpr double kSquareCorner = std::numbers::pi / 2.0;  // a right turn
constexpr int32_t kSquareSidesAfterFirst = 3;

double DegreesToRadians(int32_t degrees)
{
    return static_cast<double>(degrees) * std::numbers::pi / 180.0;
}

// Brings a coordinate that has left the sheet back onto its border; true when it had to.
bool KeepOnSheet(double& coordinate)
{
    if (coordinate > kBorder) {
        coordinate = kBorder;
        return true;
    }
    if (coordinate < -kBorder) {
        coordinate = -kBorder;
        return true;
    }
    return false;
}

}  // namespace

TTurtleMotion::TTurtleMotion(TurtleState& turtle, MotionHost& host)
    : FTurtle(turtle)
    , FHost(host)
{
}

// The record's own defaults are the turtle's initial values.
void TTurtleMotion::ResetTurtle()
{
    FTurtle = TurtleState{};
}

void TTurtleMotion::GoHome()
{
    FTurtle.X = 0.0;
    FTurtle.Y = 0.0;
    FTurtle.Heading = 0.0;
}

void TTurtleMotion::StartForward(int32_t position)
{
    Start(msMove, position, -1);
}

void TTurtleMotion::StartBackward(int32_t position)
{
    Start(msMove, -static_cast<double>(position), -1);
}

void TTurtleMotion::StartRight(int32_t position)
{
    Start(msTurn, DegreesToRadians(position), -1);
}

void TTurtleMotion::StartLeft(int32_t position)
{
    Start(msTurn, -DegreesToRadians(position), -1);
}

// The repeat count is left as it is: a circle never reads it.
void TTurtleMotion::StartCircle(int32_t position)
{
    FRemaining = 0.0;
    FStep = position;
    FMotion = msCircle;
}

void TTurtleMotion::StartSquare(int32_t position)
{
    FSide = position;
    Start(msMove, position, kSquareSidesAfterFirst);
}

void TTurtleMotion::Start(MotionState motion, double remaining, int32_t repeatCount)
{
    FRemaining = remaining;
    if (motion == msMove)
        AimMove(remaining);
    FStep = 0.0;
    FRepeatCount = repeatCount;
    FMotion = motion;
}

// The steps of a move add up to its distance only within rounding, and a hair short of 100 shows
// as 99 among the status bar's whole numbers; so the move lands on where it started plus the
// whole distance, reckoned once, whatever the frames were.
void TTurtleMotion::AimMove(double distance)
{
    FFromX = FTurtle.X;
    FFromY = FTurtle.Y;
    FDistance = distance;
}

void TTurtleMotion::StepMotion(double t)
{
    bool changed = false;
    switch (FMotion) {
    case msIdle:
        return;
    case msMove:
        changed = StepMove(t);
        break;
    case msCircle:
        changed = StepCircle(t);
        break;
    case msTurn:
        StepTurn(t);
        break;
    }
    if (changed)
        FHost.UploadSheet();
}

bool TTurtleMotion::StepMove(double t)
{
    FStep += t * kMoveSpeed;
    if (FStep < kMinStep)
        return false;

    FHost.MoveTo(FTurtle.X, FTurtle.Y);
    if (FRemaining < 0.0)
        FStep = -FStep;
    if (std::fabs(FRemaining) < std::fabs(FStep))
        FStep = FRemaining;
    FRemaining -= FStep;
    FTurtle.X += std::sin(FTurtle.Heading) * FStep;
    FTurtle.Y += std::cos(FTurtle.Heading) * FStep;

    // A move that meets the border ends there; a square goes on with its corner from that place.
    const bool outX = KeepOnSheet(FTurtle.X);
    const bool outY = KeepOnSheet(FTurtle.Y);
    if (outX || outY) {
        FRemaining = 0.0;
        AimMove(0.0);
    }
    FStep = 0.0;

    bool changed = false;
    if (FTurtle.PenDown) {
        FHost.LineTo(FTurtle.X, FTurtle.Y);
        FHost.MarkPageModified();
        changed = true;
    }
    if (std::fabs(FRemaining) > kMinStep)
        return changed;

    // The rest, at most one unit, is walked without a trace and without the border, so the
    // turtle lands exactly where the command said even when the trace stops short of it.
    FTurtle.X = FFromX + std::sin(FTurtle.Heading) * FDistance;
    FTurtle.Y = FFromY + std::cos(FTurtle.Heading) * FDistance;
    if (FRepeatCount < 0) {
        Finish();
    } else {
        FRemaining = kSquareCorner;
        FMotion = msTurn;
    }
    return changed;
}

// One chord per frame of a circle of radius FStep around the turtle, starting due north of it
// whatever its heading and running clockwise. A circle is drawn whether or not the pen is down.
bool TTurtleMotion::StepCircle(double t)
{
    const double radius = FStep;
    FHost.MoveTo(FTurtle.X + radius * std::sin(FRemaining), FTurtle.Y + radius * std::cos(FRemaining));
    FRemaining += t * kTurnSpeed;
    FHost.LineTo(FTurtle.X + radius * std::sin(FRemaining), FTurtle.Y + radius * std::cos(FRemaining));
    if (FRemaining > kFullCircle)
        Finish();
    return true;
}

void TTurtleMotion::StepTurn(double t)
{
    FStep = t * kTurnSpeed;
    if (FRemaining < 0.0)
        FStep = -FStep;
    FTurtle.Heading += FStep;
    FRemaining -= FStep;
    if (std::fabs(FRemaining) > std::fabs(FStep))
        return;

    // Take back the overshoot of the last step, so the heading changes by exactly the angle asked.
    FTurtle.Heading += FRemaining;
    if (FRepeatCount < 0) {
        Finish();
        return;
    }
    --FRepeatCount;
    if (FRepeatCount >= 0) {
        FRemaining = FSide;
        AimMove(FSide);
        FMotion = msMove;
    } else {
        Finish();
    }
}

// Idle first: the host's EndMotion lets waiting input through, and a command clicked there must
// not be wiped out by this one's ending.
void TTurtleMotion::Finish()
{
    FMotion = msIdle;
    FHost.EndMotion();
}
