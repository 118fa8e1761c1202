/*
 * Records lines as steps while they are performed elsewhere, then replays the steps in order on
 * the view. The observer calls fill the newest step at the back of FSteps, while StartNext and the
 * motion callbacks consume the oldest at the front. A walking step stays at the front until
 * EndMotion removes it.
 */
#include "workspace/program/LinePlayer.h"

#include <algorithm>
#include <limits>

namespace {

// Where a line's changes show that no piece of its path is nearest: at its end.
constexpr double kAtEnd = std::numeric_limits<double>::max();

}  // namespace

TLinePlayer::TLinePlayer(TurtleState& turtle, TSheet& sheet)
    : FTurtle(turtle)
    , FSheet(sheet)
{
}

void TLinePlayer::LineBegins(const TAction&, const TurtleState& turtle, const TSheet& sheet)
{
    const auto pixels = sheet.AllPixels();
    FSeen.assign(pixels.begin(), pixels.end());
    FSteps.push_back({turtle, turtle, std::nullopt, {}});
}

void TLinePlayer::Planned(const TCommandPath& path)
{
    FSteps.back().Path = path;
}

void TLinePlayer::Drawn(const TPathSegment& segment, const TSheet& sheet)
{
    FSteps.back().Trace.Collect(segment, sheet.AllPixels(), FSeen);
}

void TLinePlayer::LineEnds(const TurtleState& turtle, const TSheet& sheet)
{
    TStep& step = FSteps.back();
    step.To = turtle;
    // Changes no segment accounted for are keyed to the end of a command's walk, or to 0 for a
    // line without a path.
    step.Trace.End(sheet.AllPixels(), FSeen, step.Path ? kAtEnd : 0.0);
}

bool TLinePlayer::StartNext()
{
    // The walking step stays first until its walk ends.
    while (!Walking() && !FSteps.empty()) {
        TStep& step = FSteps.front();
        FTurtle = step.From;
        if (step.Path) {
            FMotion.Start(*step.Path);
            return true;
        }
        step.Trace.RevealUpTo(kAtEnd, FSheet.AllPixels(), FChangedRows);
        FTurtle = step.To;
        FSteps.pop_front();
    }
    return Walking();
}

void TLinePlayer::Advance(double t)
{
    FMotion.StepMotion(t);
}

void TLinePlayer::Reveal(double key)
{
    FSteps.front().Trace.RevealUpTo(key, FSheet.AllPixels(), FChangedRows);
}

void TLinePlayer::EndMotion()
{
    TStep& step = FSteps.front();
    // Whatever the walk has not yet revealed is shown before the step goes, so the view ends
    // complete.
    step.Trace.RevealUpTo(kAtEnd, FSheet.AllPixels(), FChangedRows);
    FTurtle = step.To;
    FSteps.pop_front();
    FWalkEnded = true;
}

void TLinePlayer::DropWaiting()
{
    // Reveal and EndMotion use the front step, so a walking one must survive: of three steps, one
    // is left.
    FSteps.erase(FSteps.begin() + (Walking() ? 1 : 0), FSteps.end());
}

TRowSpan TLinePlayer::TakeChangedRows()
{
    return std::exchange(FChangedRows, TRowSpan{});
}

bool TLinePlayer::TakeWalkEnded()
{
    return std::exchange(FWalkEnded, false);
}
