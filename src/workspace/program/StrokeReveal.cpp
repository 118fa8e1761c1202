#include "workspace/program/StrokeReveal.h"

#include "workspace/program/ActionPlayer.h"

#include <algorithm>

namespace {

// Every pixel a line of the widest pen changes lies within this many pixels of the line's ends' box.
constexpr int kMargin = TSheet::kMaxPenWidth + 1;

}  // namespace

void TStrokeReveal::Begin(const TSheet& sheet, const TurtleState& turtle, const TCommandPath& path)
{
    FTarget = sheet;
    const auto pixels = sheet.AllPixels();
    FSeen.assign(pixels.begin(), pixels.end());
    FChanges.clear();
    FShown = 0;
    TActionPlayer::DrawPath(path, turtle, FTarget, [this](const TPathSegment& segment) { Collect(segment); });
    std::stable_sort(
        FChanges.begin(), FChanges.end(), [](const TChange& a, const TChange& b) { return a.Key < b.Key; });
}

void TStrokeReveal::Collect(const TPathSegment& segment)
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
    const auto target = FTarget.AllPixels();
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const auto index = static_cast<uint32_t>(y * TSheet::kSize + x);
            if (target[index] == FSeen[index])
                continue;
            FSeen[index] = target[index];
            double share = 0.0;
            if (lengthSquared > 0.0)
                share = std::clamp(((x - from.x()) * dx + (y - from.y()) * dy) / lengthSquared, 0.0, 1.0);
            FChanges.push_back({segment.Key0 + (segment.Key1 - segment.Key0) * share, index});
        }
    }
}

bool TStrokeReveal::RevealUpTo(double key, TSheet::Pixels pixels)
{
    const auto target = FTarget.AllPixels();
    const size_t before = FShown;
    while (FShown < FChanges.size() && FChanges[FShown].Key <= key) {
        const uint32_t index = FChanges[FShown++].Index;
        pixels[index] = target[index];
    }
    return FShown != before;
}
