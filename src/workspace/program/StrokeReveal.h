#pragma once

#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/CommandPath.h"
#include "workspace/turtle/TurtleState.h"

#include <cstdint>
#include <vector>

// The trace of a walking command, drawn whole when it starts and shown as the turtle walks: each
// pixel the command changes shows once the turtle has passed the place along the path where its
// piece of the trace is nearest. What is on the sheet when the command ends is the whole trace,
// so it never depends on the frames. Main thread only.
class TStrokeReveal {
public:
    // Draws the path of a command the turtle starts on `sheet` onto a copy of it.
    void Begin(const TSheet& sheet, const TurtleState& turtle, const TCommandPath& path);
    // Copies into `pixels` the trace's pixels up to `key` (TPathSegment's keys) not shown yet;
    // true when there were any. Allocates nothing.
    bool RevealUpTo(double key, TSheet::Pixels pixels);
    // The sheet as the whole command leaves it.
    TSheet::ConstPixels Target() const { return FTarget.AllPixels(); }

private:
    struct TChange {
        double Key;
        uint32_t Index;
    };
    void Collect(const TPathSegment& segment);

    TSheet FTarget;
    std::vector<uint8_t> FSeen;  // the target as it was before the segment being collected
    std::vector<TChange> FChanges;  // in the order they show
    size_t FShown = 0;
};
