/*
 * Draws the target once, then on each check redraws the child's lines from the same start and
 * compares the two drawings.
 */
#include "workspace/challenges/ChallengeRun.h"

// FTarget is built from FChallenge, not from the moved-from parameter, so FChallenge must stay
// declared first.
TChallengeRun::TChallengeRun(TChallenge challenge)
    : FChallenge(std::move(challenge))
    , FTarget(TDrawing::Of(FChallenge.Start, FChallenge.Target))
{
}

TChallengeVerdict TChallengeRun::Check(std::span<const TAction> lines) const
{
    TChallengeVerdict verdict;
    if (lines.empty())
        return verdict;
    verdict.Difference = TDrawingCheck::Compare(FTarget, TDrawing::Of(FChallenge.Start, lines));
    verdict.Passed = !verdict.Difference;
    if (verdict.Passed)
        verdict.Stars
            = TChallenge::Stars(static_cast<int>(FChallenge.Target.size()), static_cast<int>(lines.size()));
    return verdict;
}

int TChallengeRun::FirstLineOffTarget(std::span<const TAction> lines) const
{
    return TDrawingCheck::FirstLineOffTarget(FTarget, TDrawing::Of(FChallenge.Start, lines));
}
