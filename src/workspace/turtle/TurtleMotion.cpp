#include "workspace/turtle/TurtleMotion.h"

#include "workspace/turtle/MotionHost.h"

namespace {

// Speeds per millisecond of the previous frame, so that a command takes as long at any frame rate.
constexpr double kMoveSpeed = 0.03;  // sheet units
constexpr double kTurnSpeed = 0.001;  // radians, for turns and for the angle a circle sweeps

MotionState MotionOf(TCommandPath::TLeg::TKind kind)
{
    switch (kind) {
    case TCommandPath::TLeg::Move:
        return msMove;
    case TCommandPath::TLeg::Turn:
        return msTurn;
    case TCommandPath::TLeg::Sweep:
        return msCircle;
    }
    return msIdle;
}

}  // namespace

TTurtleMotion::TTurtleMotion(TurtleState& turtle, MotionHost& host)
    : FTurtle(turtle)
    , FHost(host)
{
}

void TTurtleMotion::Start(const TCommandPath& path)
{
    FStart = FTurtle;
    FPath = path;
    EnterLeg(0);
}

void TTurtleMotion::EnterLeg(int leg)
{
    FLeg = leg;
    FWalked = 0.0;
    FMotion = MotionOf(FPath.Legs()[static_cast<size_t>(leg)].Kind);
}

void TTurtleMotion::StepMotion(double t)
{
    if (FMotion == msIdle)
        return;
    const auto legs = FPath.Legs();
    double time = t;
    // A long frame may finish several legs; each takes the time its length needs at its speed.
    for (;;) {
        const TCommandPath::TLeg& leg = legs[static_cast<size_t>(FLeg)];
        const double speed = leg.Kind == TCommandPath::TLeg::Move ? kMoveSpeed : kTurnSpeed;
        const double length = leg.Length();
        FWalked += time * speed;
        if (FWalked < length) {
            const double share = FWalked / length;
            if (leg.Kind == TCommandPath::TLeg::Move) {
                FTurtle.X = leg.FromX + (leg.ToX - leg.FromX) * share;
                FTurtle.Y = leg.FromY + (leg.ToY - leg.FromY) * share;
            } else if (leg.Kind == TCommandPath::TLeg::Turn) {
                FTurtle.Heading = leg.FromHeading + (leg.ToHeading - leg.FromHeading) * share;
            }
            // An empty frame leaves the key where it was, and the host is told only of growth.
            if (leg.Draws && time > 0.0)
                FHost.Reveal(FLeg + share);
            return;
        }
        time = (FWalked - length) / speed;
        if (leg.Kind == TCommandPath::TLeg::Move) {
            FTurtle.X = leg.ToX;
            FTurtle.Y = leg.ToY;
        } else if (leg.Kind == TCommandPath::TLeg::Turn) {
            FTurtle.Heading = leg.ToHeading;
        }
        if (leg.Draws)
            FHost.Reveal(FLeg + 1.0);
        if (FLeg + 1 == static_cast<int>(legs.size())) {
            Finish();
            return;
        }
        EnterLeg(FLeg + 1);
    }
}

// Idle first: the host's EndMotion lets waiting input through, and a command clicked there must
// not be wiped out by this one's ending.
void TTurtleMotion::Finish()
{
    const TurtleState end = FPath.End(FStart);
    FTurtle.X = end.X;
    FTurtle.Y = end.Y;
    FTurtle.Heading = end.Heading;
    FMotion = msIdle;
    FHost.EndMotion();
}
