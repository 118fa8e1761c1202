#pragma once

#include "workspace/turtle/TurtleState.h"

#include <array>
#include <cstdint>
#include <span>

// The six commands.
enum class TCommand { Forward, Backward, Right, Left, Circle, Square };

// A piece of the pen's trace, in turtle coordinates, and the stretch of the command's path it
// covers: a leg's index plus how far into that leg, 0 to 1, where it begins and ends.
struct TPathSegment {
    double X0, Y0, X1, Y1;
    double Key0, Key1;
};

// Where a command takes the turtle and what its pen traces, worked out once from where the turtle
// starts, so that a command leaves the same trace and the same turtle whatever the frames it is
// walked in. The motion engine walks the legs; the page's program draws the segments. A plain
// value that allocates nothing; any thread.
class TCommandPath {
public:
    // A circle is traced in this many chords whatever its size: one per degree.
    static constexpr int kCircleChords = 360;
    // The sheet's border, in turtle coordinates: a move that meets it ends there.
    static constexpr double kBorder = 127.0;

    struct TLeg {
        enum TKind { Move, Turn, Sweep };
        TKind Kind = Move;
        double FromX = 0.0, FromY = 0.0;  // a move's start, a sweep's centre
        double ToX = 0.0, ToY = 0.0;  // a move's end
        double FromHeading = 0.0, ToHeading = 0.0;  // a turn's
        double Radius = 0.0;  // a sweep's
        bool Draws = false;  // a move with the pen down, every sweep
        // How much walking the leg is: sheet units for a move, radians for a turn or a sweep. A
        // move from off the sheet back onto its border is no walking: the turtle is there at once.
        double Length() const;
    };

    // value is the command's slider position: sheet units, or degrees for turns.
    static TCommandPath Plan(const TurtleState& turtle, TCommand command, int32_t value);

    std::span<const TLeg> Legs() const { return {FLegs.data(), static_cast<size_t>(FLegCount)}; }
    // The turtle once the command is over: only its place and heading differ from the start.
    TurtleState End(TurtleState start) const;

    // Calls f(const TPathSegment&) for each piece the pen traces, in the order it is walked.
    template <class F>
    void ForEachSegment(F&& f) const;

private:
    void AddMove(double& x, double& y, double heading, double distance, bool penDown);
    void AddTurn(double& heading, double angle);
    TPathSegment ChordOf(int leg, int chord) const;

    std::array<TLeg, 8> FLegs{};
    int FLegCount = 0;
    double FEndX = 0.0, FEndY = 0.0, FEndHeading = 0.0;
};

template <class F>
void TCommandPath::ForEachSegment(F&& f) const
{
    for (int i = 0; i < FLegCount; ++i) {
        const TLeg& leg = FLegs[static_cast<size_t>(i)];
        if (!leg.Draws)
            continue;
        if (leg.Kind == TLeg::Move) {
            f(TPathSegment{leg.FromX, leg.FromY, leg.ToX, leg.ToY, double(i), double(i + 1)});
        } else {
            for (int chord = 0; chord < kCircleChords; ++chord)
                f(ChordOf(i, chord));
        }
    }
}
