#pragma once

// What the turtle's motion needs from the window it runs in. The engine knows nothing of the
// sheet or of windows: the trace of the running command was drawn in full when it started, and
// the window shows as much of it as the turtle has walked.
class MotionHost {
public:
    virtual ~MotionHost() = default;

    // The turtle has walked the command's path up to `key`: a leg's index plus how far into that
    // leg, 0 to 1 (TPathSegment's keys). Called only when the key grew.
    virtual void Reveal(double key) = 0;
    // The command is over and the turtle stands where its path ends: the character stops walking
    // and the window takes input again. The engine is already idle when this is called, so a
    // command started from in here runs.
    virtual void EndMotion() = 0;
};
