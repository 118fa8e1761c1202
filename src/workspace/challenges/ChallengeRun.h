#pragma once

#include "workspace/challenges/Challenge.h"
#include "workspace/drawing/Drawing.h"
#include "workspace/drawing/DrawingCheck.h"

#include <optional>
#include <span>

// How the child's drawing stands against a challenge: passed, with its stars, or the one
// difference to tell.
struct TChallengeVerdict {
    bool Passed = false;
    int Stars = 0;  // 1 to 3 once passed
    std::optional<TDrawingDifference> Difference;  // none when passed or nothing is drawn yet
};

// A challenge taken up: its target worked out once as a drawing, and the child's lines checked
// against it whenever they change. Any thread.
class TChallengeRun {
public:
    explicit TChallengeRun(TChallenge challenge);

    const TChallenge& Challenge() const { return FChallenge; }
    // The verdict for the lines in force on the challenge's page, drawn from its start.
    TChallengeVerdict Check(std::span<const TAction> lines) const;
    // The first line whose stroke leaves the target, -1 when none does.
    int FirstLineOffTarget(std::span<const TAction> lines) const;

private:
    TChallenge FChallenge;
    TDrawing FTarget;
};
