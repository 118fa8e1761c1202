/*
 * Turns the pixels a line changed into a list of keyed changes, then replays that list onto
 * another pixel buffer as the key advances. Collect runs after each drawn piece and End once after
 * the last, since only End puts the list in key order; RevealUpTo then walks it forward, never
 * back.
 */
#include "workspace/program/StrokeReveal.h"

#include <algorithm>

namespace {

// Every pixel a line of the widest pen changes lies within this many pixels of the line's ends' box.
constexpr int kMargin = TSheet::kMaxPenWidth + 1;

}  // namespace

void TStrokeReveal::Found(uint32_t index, uint8_t value, double key, std::vector<uint8_t>& seen)
{
    // Updating the snapshot keeps a later Collect or End from recording the same change twice; a
    // pixel that changes again gets a second entry.
    seen[index] = value;
    FChanges.push_back({key, index, value});
}

void TStrokeReveal::Collect(const TPathSegment& segment, TSheet::ConstPixels now, std::vector<uint8_t>& seen)
{
    const QPoint from = TSheet::SheetPoint(segment.X0, segment.Y0);
    const QPoint to = TSheet::SheetPoint(segment.X1, segment.Y1);
    const int left = std::max(0, std::min(from.x(), to.x()) - kMargin);
    const int right = std::min(TSheet::kSize - 1, std::max(from.x(), to.x()) + kMargin);
    const int top = std::max(0, std::min(from.y(), to.y()) - kMargin);
    const int bottom = std::min(TSheet::kSize - 1, std::max(from.y(), to.y()) + kMargin);
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double lengthSquared = dx * dx + dy * dy;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const auto index = static_cast<uint32_t>(y * TSheet::kSize + x);
            if (now[index] == seen[index])
                continue;
            double share = 0.0;
            // Projects the pixel onto the segment: from (10,10) to (20,10), pixel (15,12) gives
            // 50/100 = 0.5, so keys 2 to 4 yield 3. A zero-length segment skips the division and
            // uses Key0.
            if (lengthSquared > 0.0)
                share = std::clamp(((x - from.x()) * dx + (y - from.y()) * dy) / lengthSquared, 0.0, 1.0);
            Found(index, now[index], segment.Key0 + (segment.Key1 - segment.Key0) * share, seen);
        }
    }
}

void TStrokeReveal::End(TSheet::ConstPixels now, std::vector<uint8_t>& seen, double endKey)
{
    for (uint32_t index = 0; index < now.size(); ++index)
        if (now[index] != seen[index])
            Found(index, now[index], endKey, seen);
    // Stability matters for equal keys: a pixel changed twice there must end with its later value.
    std::stable_sort(
        FChanges.begin(), FChanges.end(), [](const TChange& a, const TChange& b) { return a.Key < b.Key; });
}

bool TStrokeReveal::RevealUpTo(double key, TSheet::Pixels pixels, TRowSpan& rows)
{
    const size_t before = FShown;
    for (; FShown < FChanges.size() && FChanges[FShown].Key <= key; ++FShown) {
        const TChange& change = FChanges[FShown];
        pixels[change.Index] = change.Value;
        rows.Add(static_cast<int>(change.Index) / TSheet::kSize);
    }
    return FShown != before;
}
