#include "workspace/turtle/CommandPath.h"

#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFullCircle = 2.0 * std::numbers::pi;
constexpr double kSquareCorner = std::numbers::pi / 2.0;  // a right turn
constexpr int kSquareSides = 4;

double DegreesToRadians(int32_t degrees)
{
    return static_cast<double>(degrees) * std::numbers::pi / 180.0;
}

bool Outside(double coordinate)
{
    return std::fabs(coordinate) > TCommandPath::kBorder;
}

// How far along from -> to, 0 to 1, the coordinate first meets the border; 1 when it never leaves.
double ShareInside(double from, double to)
{
    if (Outside(from))
        return 0.0;
    if (!Outside(to))
        return 1.0;
    const double border = to > 0.0 ? TCommandPath::kBorder : -TCommandPath::kBorder;
    return (border - from) / (to - from);
}

double OnSheet(double coordinate)
{
    return std::clamp(coordinate, -TCommandPath::kBorder, TCommandPath::kBorder);
}

}  // namespace

double TCommandPath::TLeg::Length() const
{
    switch (Kind) {
    case Move:
        if (Outside(FromX) || Outside(FromY))
            return 0.0;
        return std::hypot(ToX - FromX, ToY - FromY);
    case Turn:
        return std::fabs(ToHeading - FromHeading);
    case Sweep:
        return kFullCircle;
    }
    return 0.0;
}

TCommandPath TCommandPath::Plan(const TurtleState& turtle, TCommand command, int32_t value)
{
    TCommandPath path;
    double x = turtle.X;
    double y = turtle.Y;
    double heading = turtle.Heading;
    const bool penDown = turtle.PenDown != 0;
    switch (command) {
    case TCommand::Forward:
        path.AddMove(x, y, heading, value, penDown);
        break;
    case TCommand::Backward:
        path.AddMove(x, y, heading, -static_cast<double>(value), penDown);
        break;
    case TCommand::Right:
        path.AddTurn(heading, DegreesToRadians(value));
        break;
    case TCommand::Left:
        path.AddTurn(heading, -DegreesToRadians(value));
        break;
    case TCommand::Circle: {
        // Around the turtle, from due north of it whatever its heading, clockwise; drawn whether
        // or not the pen is down.
        TLeg& sweep = path.FLegs[static_cast<size_t>(path.FLegCount++)];
        sweep.Kind = TLeg::Sweep;
        sweep.FromX = x;
        sweep.FromY = y;
        sweep.Radius = value;
        sweep.Draws = true;
        break;
    }
    case TCommand::Square:
        // A side that meets the border ends there, and the corner turns from that place.
        for (int side = 0; side < kSquareSides; ++side) {
            path.AddMove(x, y, heading, value, penDown);
            path.AddTurn(heading, kSquareCorner);
        }
        break;
    }
    path.FEndX = x;
    path.FEndY = y;
    path.FEndHeading = heading;
    return path;
}

TurtleState TCommandPath::End(TurtleState start) const
{
    start.X = FEndX;
    start.Y = FEndY;
    start.Heading = FEndHeading;
    return start;
}

// A move that would leave the sheet ends where it meets the border; one that starts off the sheet
// is brought onto the border at once.
void TCommandPath::AddMove(double& x, double& y, double heading, double distance, bool penDown)
{
    const core::Vec2<double> from{x, y};
    core::Vec2<double> to = from + core::headingDirection(heading) * distance;
    const double share = std::min(ShareInside(from.x, to.x), ShareInside(from.y, to.y));
    if (share < 1.0) {
        const core::Vec2<double> met = from + (to - from) * share;
        to = {OnSheet(met.x), OnSheet(met.y)};
    }
    TLeg& leg = FLegs[static_cast<size_t>(FLegCount++)];
    leg.Kind = TLeg::Move;
    leg.FromX = from.x;
    leg.FromY = from.y;
    leg.ToX = to.x;
    leg.ToY = to.y;
    leg.Draws = penDown;
    x = leg.ToX;
    y = leg.ToY;
}

void TCommandPath::AddTurn(double& heading, double angle)
{
    TLeg& leg = FLegs[static_cast<size_t>(FLegCount++)];
    leg.Kind = TLeg::Turn;
    leg.FromHeading = heading;
    leg.ToHeading = heading + angle;
    heading = leg.ToHeading;
}

TPathSegment TCommandPath::ChordOf(int leg, int chord) const
{
    const TLeg& sweep = FLegs[static_cast<size_t>(leg)];
    const core::Vec2<double> centre{sweep.FromX, sweep.FromY};
    const auto pointAt = [&](int n) {
        // The last chord closes on the first point exactly.
        const double angle = n == kCircleChords ? 0.0 : kFullCircle * n / kCircleChords;
        return centre + core::headingDirection(angle) * sweep.Radius;
    };
    const core::Vec2<double> from = pointAt(chord), to = pointAt(chord + 1);
    return {from.x, from.y, to.x, to.y, leg + static_cast<double>(chord) / kCircleChords,
        leg + static_cast<double>(chord + 1) / kCircleChords};
}
