#pragma once

#include "workspace/drawing/Drawing.h"

#include <span>
#include <vector>

// How a stroke of one set lies on the strokes of another: what one drawing has that another
// lacks, within the drawing's tolerance.
struct TStrokeCover {
    // The length of the stroke off the other set's strokes; 0 when it lies wholly on them.
    double Off = 0.0;
    // The other set's strokes it meets whatever their style: a line's overlapping it on its
    // straight line, a circle's around the same centre whatever their size.
    std::vector<int> Partners;

    // For each stroke of `strokes`, in order; a stroke lies only on those of its own style when
    // sameStyle is set.
    static std::vector<TStrokeCover> Of(
        std::span<const TStroke> strokes, std::span<const TStroke> others, bool sameStyle);
    // Whether every stroke of `strokes` lies on the others.
    static bool AllOn(std::span<const TStrokeCover> covers);
};
