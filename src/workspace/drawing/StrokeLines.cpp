#include "workspace/drawing/StrokeLines.h"

#include <algorithm>
#include <cmath>

namespace {

// Two directions this close, in radians, are one: over the sheet's longest line they part by
// less than the tolerance.
constexpr double kAngleTolerance = 1e-3;

struct TKey {
    double Angle = 0.0;  // of the stroke's own direction, -pi/2 to pi/2
    double Offset = 0.0;  // signed distance of its line from the centre
    int Stroke = 0;
};

// Sorts [first, last) by `value` and calls group(first, last) for each run whose neighbours are
// at most `gap` apart.
template <class It, class Value, class Group>
void ForEachRun(It first, It last, Value value, double gap, Group group)
{
    std::sort(first, last, [&](const TKey& a, const TKey& b) { return value(a) < value(b); });
    while (first != last) {
        It end = first + 1;
        while (end != last && value(*end) - value(*(end - 1)) <= gap)
            ++end;
        group(first, end);
        first = end;
    }
}

}  // namespace

TStrokeLines::TStrokeLines(std::span<const TStroke* const> strokes)
{
    std::vector<TKey> keys;
    for (size_t i = 0; i < strokes.size(); ++i) {
        const TStroke& s = *strokes[i];
        if (s.Shape != TStroke::Line)
            continue;
        const double length = std::max(s.Length(), 1e-12);
        const double ux = (s.X1 - s.X0) / length, uy = (s.Y1 - s.Y0) / length;
        keys.push_back({std::atan2(uy, ux), ux * s.Y0 - uy * s.X0, static_cast<int>(i)});
    }
    const auto angle = [](const TKey& k) { return k.Angle; };
    const auto offset = [](const TKey& k) { return k.Offset; };
    ForEachRun(keys.begin(), keys.end(), angle, kAngleTolerance, [&](auto first, auto last) {
        ForEachRun(first, last, offset, TDrawing::kTolerance, [&](auto from, auto to) {
            // Measured along the first stroke's direction, which the others share within the
            // tolerance.
            const TStroke& base = *strokes[static_cast<size_t>(from->Stroke)];
            const double length = std::max(base.Length(), 1e-12);
            const double ux = (base.X1 - base.X0) / length, uy = (base.Y1 - base.Y0) / length;
            std::vector<TSpan> line;
            for (auto k = from; k != to; ++k) {
                const TStroke& s = *strokes[static_cast<size_t>(k->Stroke)];
                line.push_back({ux * s.X0 + uy * s.Y0, ux * s.X1 + uy * s.Y1, k->Stroke});
            }
            std::ranges::sort(line, [](const TSpan& a, const TSpan& b) { return a.From < b.From; });
            FLines.push_back(std::move(line));
        });
    });
}
