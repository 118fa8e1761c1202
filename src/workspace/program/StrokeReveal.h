#pragma once

#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/CommandPath.h"

#include <cstdint>
#include <vector>

// Rows of the sheet, first to last; empty when Last < First.
struct TRowSpan {
    int First = TSheet::kSize;
    int Last = -1;

    bool Empty() const { return Last < First; }
    void Add(int row)
    {
        First = std::min(First, row);
        Last = std::max(Last, row);
    }
    void Add(const TRowSpan& other)
    {
        if (!other.Empty()) {
            Add(other.First);
            Add(other.Last);
        }
    }
};

// The trace one line left on a sheet, shown as the turtle walks: each pixel the line changed
// shows once the turtle has passed the place along the path where its piece of the trace is
// nearest (TPathSegment's keys); what a line done at once changed shows at key 0. Collected while
// the line is done (TTraceObserver), so the trace is drawn once. Main thread only.
class TStrokeReveal {
public:
    // `seen` holds the sheet as it was before the line; each change found is written into it.
    // A piece of the trace just drawn on `now`.
    void Collect(const TPathSegment& segment, TSheet::ConstPixels now, std::vector<uint8_t>& seen);
    // The line is done: whatever else it changed shows with the path's end, then all is ordered
    // by key.
    void End(TSheet::ConstPixels now, std::vector<uint8_t>& seen, double endKey);
    // Copies into `pixels` the trace's pixels up to `key` not shown yet, widening `rows` by the
    // rows they lie in; true when there were any. Allocates nothing.
    bool RevealUpTo(double key, TSheet::Pixels pixels, TRowSpan& rows);

private:
    struct TChange {
        double Key;
        uint32_t Index;
        uint8_t Value;
    };
    void Found(uint32_t index, uint8_t value, double key, std::vector<uint8_t>& seen);

    std::vector<TChange> FChanges;  // in the order they show, once the line is done
    size_t FShown = 0;
};
