#pragma once

#include "workspace/drawing/Drawing.h"

#include <span>
#include <vector>

// Line strokes side by side on the straight lines they lie on, found with the drawing's
// tolerance: the pieces of one drawing, to be merged, or the strokes of two, to be laid on each
// other. Two strokes share a line when their directions and their distances from the centre
// agree within the tolerance, which way each was drawn aside.
class TStrokeLines {
public:
    // Where a stroke lies along its line: From < To, both measured along the line's own direction.
    struct TSpan {
        double From = 0.0, To = 0.0;
        int Stroke = 0;  // index into the strokes given
    };

    // Circles among the strokes are left out.
    explicit TStrokeLines(std::span<const TStroke* const> strokes);

    // Each line's strokes, by where they begin along it.
    const std::vector<std::vector<TSpan>>& Lines() const { return FLines; }

private:
    std::vector<std::vector<TSpan>> FLines;
};
