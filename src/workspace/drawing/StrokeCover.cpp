/*
 * Measures how much of each stroke in one set is not covered by another set. Circles are compared
 * pair by pair; lines of both sets are first grouped by TStrokeLines onto shared straight lines,
 * where covering becomes a matter of intervals along one axis. AllOn then reads the results.
 */
#include "workspace/drawing/StrokeCover.h"

#include "workspace/drawing/StrokeLines.h"

#include <algorithm>
#include <cmath>

namespace {

// Less than this off is on: what is left of lengths that agree within the tolerance.
constexpr double kOn = 1e-6;

struct TInterval {
    double From = 0.0, To = 0.0;
};

// The length of [from, to] that the intervals, sorted by From, leave uncovered.
double Uncovered(double from, double to, std::span<const TInterval> cover)
{
    // Sweeps once from left to right, `reached` being the end of what is dealt with so far. For 0
    // to 100 under -0.5 to 40.5 and 60 to 100.5, the gap from 40.5 to 60 gives 19.5.
    double off = 0.0;
    double reached = from;
    for (const TInterval& c : cover) {
        if (c.From > reached)
            off += std::min(c.From, to) - reached;
        // The maximum keeps an interval nested in an earlier one from pulling the end back.
        reached = std::max(reached, c.To);
        if (reached >= to)
            return off;
    }
    return off + (to - reached);
}

}  // namespace

std::vector<TStrokeCover> TStrokeCover::Of(
    std::span<const TStroke> strokes, std::span<const TStroke> others, bool sameStyle)
{
    std::vector<TStrokeCover> covers(strokes.size());
    for (size_t i = 0; i < strokes.size(); ++i) {
        const TStroke& circle = strokes[i];
        if (circle.Shape != TStroke::Circle)
            continue;
        covers[i].Off = circle.Length();
        for (size_t j = 0; j < others.size(); ++j) {
            const TStroke& other = others[j];
            if (other.Shape != TStroke::Circle
                || std::hypot(other.X0 - circle.X0, other.Y0 - circle.Y0) > TDrawing::kTolerance)
                continue;
            covers[i].Partners.push_back(static_cast<int>(j));
            // A circle is either wholly on or wholly off; one of another size stays a partner.
            if (std::fabs(other.Radius - circle.Radius) <= TDrawing::kTolerance
                && (!sameStyle || other.Style == circle.Style))
                covers[i].Off = 0.0;
        }
    }

    // Both sets on their lines: strokes first, then the others.
    std::vector<const TStroke*> all;
    for (const TStroke& s : strokes)
        all.push_back(&s);
    for (const TStroke& s : others)
        all.push_back(&s);
    const int count = static_cast<int>(strokes.size());
    std::vector<TInterval> cover;
    const TStrokeLines lines(all);
    for (const std::vector<TStrokeLines::TSpan>& line : lines.Lines())
        for (const TStrokeLines::TSpan& span : line) {
            // Indices below `count` are `strokes`, the rest are `others` shifted by `count`.
            if (span.Stroke >= count)
                continue;
            TStrokeCover& c = covers[static_cast<size_t>(span.Stroke)];
            const TStroke& stroke = strokes[static_cast<size_t>(span.Stroke)];
            cover.clear();
            for (const TStrokeLines::TSpan& other : line) {
                if (other.Stroke < count || other.From > span.To + TDrawing::kTolerance
                    || other.To < span.From - TDrawing::kTolerance)
                    continue;
                const int index = other.Stroke - count;
                // Lines that merely touch end to end are not partners.
                if (std::min(other.To, span.To) - std::max(other.From, span.From) > TDrawing::kTolerance)
                    c.Partners.push_back(index);
                // Widened by the tolerance at both ends: a stroke from 0 to 100 over one from 0 to
                // 99.6 is wholly on. The equal shift keeps the order by From that Uncovered needs.
                if (!sameStyle || others[static_cast<size_t>(index)].Style == stroke.Style)
                    cover.push_back({other.From - TDrawing::kTolerance, other.To + TDrawing::kTolerance});
            }
            c.Off = Uncovered(span.From, span.To, cover);
            // Rounding leftovers become exactly 0, which callers compare against.
            if (c.Off < kOn)
                c.Off = 0.0;
            std::ranges::sort(c.Partners);
        }
    return covers;
}

bool TStrokeCover::AllOn(std::span<const TStrokeCover> covers)
{
    return std::ranges::all_of(covers, [](const TStrokeCover& c) { return c.Off == 0.0; });
}
