#include "workspace/drawing/Drawing.h"

#include "workspace/drawing/StrokeLines.h"
#include "workspace/program/ActionPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

// A piece shorter than this is no line: a move that went nowhere.
constexpr double kNoLength = 1e-6;

// A fill's area may change by this share of its pixels, and its bounds and middle by this many
// pixels, when the lines around it fall onto pixels a little differently.
constexpr double kFillShare = 0.05;
constexpr int kFillPixels = 16;
constexpr double kFillShift = 2.0;

bool Wipes(TActionKind kind)
{
    return kind == TActionKind::Clear || kind == TActionKind::Background || kind == TActionKind::ScreenDialog
        || kind == TActionKind::Picture;
}

uint64_t PictureSignature(TSheet::ConstPixels pixels)
{
    // FNV-1a over whole words: a picture is hashed once per wipe, so a byte at a time would show.
    uint64_t hash = 1469598103934665603ull;
    for (size_t i = 0; i < pixels.size(); i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, pixels.data() + i, sizeof word);
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    return hash | 1;  // never 0, which means no picture
}

// Watches the actions being done and keeps what they leave drawn.
class TDrawingTrace final : public TTraceObserver {
public:
    explicit TDrawingTrace(TDrawing& drawing)
        : FDrawing(drawing)
    {
    }

    // The program's line being done; an own button's lines are all its line.
    int Line = 0;

    void LineBegins(const TAction& action, const TurtleState& turtle, const TSheet& sheet) override
    {
        FKind = action.Kind;
        FStyle = {turtle.ColorIndex, turtle.PenWidth, turtle.PenMode};
        // A picture that is no whole sheet is not laid on it.
        FWipes = Wipes(FKind)
            && (FKind != TActionKind::Picture
                || (action.Picture && action.Picture->size() == static_cast<size_t>(TSheet::kPixelCount)));
        if (FKind == TActionKind::Fill)
            FBefore.assign(sheet.AllPixels().begin(), sheet.AllPixels().end());
    }

    void Planned(const TCommandPath& path) override
    {
        for (const TCommandPath::TLeg& leg : path.Legs()) {
            if (!leg.Draws)
                continue;
            if (leg.Kind == TCommandPath::TLeg::Move
                && std::hypot(leg.ToX - leg.FromX, leg.ToY - leg.FromY) > kNoLength)
                FDrawing.Pieces.push_back(
                    TStroke::LineBetween(leg.FromX, leg.FromY, leg.ToX, leg.ToY, FStyle, Line));
            if (leg.Kind == TCommandPath::TLeg::Sweep && leg.Radius > kNoLength)
                FDrawing.Pieces.push_back({.Shape = TStroke::Circle,
                    .X0 = leg.FromX,
                    .Y0 = leg.FromY,
                    .Radius = leg.Radius,
                    .Style = FStyle,
                    .Lines = {Line}});
        }
    }

    void Drawn(const TPathSegment&, const TSheet&) override { }

    void LineEnds(const TurtleState& turtle, const TSheet& sheet) override
    {
        if (FKind == TActionKind::Fill)
            AddFill(sheet);
        else if (FWipes)
            Wipe(turtle, sheet);
    }

private:
    void AddFill(const TSheet& sheet)
    {
        TFill fill{.ColorIndex = FStyle.ColorIndex,
            .Left = TSheet::kSize,
            .Top = TSheet::kSize,
            .Right = -1,
            .Bottom = -1,
            .Lines = {Line}};
        double sumX = 0.0, sumY = 0.0;
        const TSheet::ConstPixels after = sheet.AllPixels();
        for (int y = 0; y < TSheet::kSize; ++y) {
            const uint8_t* now = after.data() + static_cast<size_t>(y) * TSheet::kSize;
            const uint8_t* was = FBefore.data() + static_cast<size_t>(y) * TSheet::kSize;
            // Most rows a fill leaves alone; in the others, count without a branch per pixel.
            if (std::memcmp(now, was, TSheet::kSize) == 0)
                continue;
            int count = 0, sum = 0, first = 0, last = 0;
            for (int x = 0; x < TSheet::kSize; ++x) {
                const int changed = now[x] != was[x];
                count += changed;
                sum += changed * x;
            }
            for (; now[first] == was[first]; ++first) { }
            for (last = TSheet::kSize - 1; now[last] == was[last]; --last) { }
            fill.PixelCount += count;
            sumX += sum;
            sumY += static_cast<double>(count) * y;
            fill.Left = std::min(fill.Left, first);
            fill.Right = std::max(fill.Right, last);
            fill.Top = std::min(fill.Top, y);
            fill.Bottom = std::max(fill.Bottom, y);
        }
        if (fill.PixelCount == 0)
            return;
        fill.MiddleX = sumX / fill.PixelCount;
        fill.MiddleY = sumY / fill.PixelCount;
        // A fill of an area filled before paints over it.
        std::erase_if(FDrawing.Fills, [&](const TFill& earlier) { return earlier.SameArea(fill); });
        FDrawing.Fills.push_back(std::move(fill));
    }

    // The sheet painted over: what was drawn is gone, the drawing lies on what painted it.
    void Wipe(const TurtleState& turtle, const TSheet& sheet)
    {
        FDrawing.Pieces.clear();
        FDrawing.Fills.clear();
        FDrawing.Base = FKind == TActionKind::Picture ? TSheetBase{-1, PictureSignature(sheet.AllPixels())}
                                                      : TSheetBase{turtle.BackgroundIndex, 0};
    }

    TDrawing& FDrawing;
    TActionKind FKind = TActionKind::Forward;
    bool FWipes = false;
    TStrokeStyle FStyle;
    std::vector<uint8_t> FBefore;
};

}  // namespace

TStroke TStroke::LineBetween(double x0, double y0, double x1, double y1, TStrokeStyle style, int line)
{
    // Each line has one direction of its own: eastward, or northward when it runs north-south
    // within rounding.
    const double dx = x1 - x0, dy = y1 - y0;
    const double level = 1e-9 * std::hypot(dx, dy);
    if (dx < -level || (std::fabs(dx) <= level && dy < 0.0)) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    return {.Shape = Line, .X0 = x0, .Y0 = y0, .X1 = x1, .Y1 = y1, .Style = style, .Lines = {line}};
}

double TStroke::Length() const
{
    return Shape == Line ? std::hypot(X1 - X0, Y1 - Y0) : 2.0 * std::numbers::pi * Radius;
}

bool TFill::SameArea(const TFill& other) const
{
    const auto near = [](double a, double b) { return std::fabs(a - b) <= kFillShift; };
    const int larger = std::max(PixelCount, other.PixelCount);
    return std::abs(PixelCount - other.PixelCount) <= kFillPixels + kFillShare * larger
        && near(Left, other.Left) && near(Right, other.Right) && near(Top, other.Top)
        && near(Bottom, other.Bottom) && near(MiddleX, other.MiddleX) && near(MiddleY, other.MiddleY);
}

TDrawing TDrawing::Of(const TurtleState& start, std::span<const TAction> actions)
{
    TDrawing drawing;
    drawing.Start = start;
    drawing.Base = {start.BackgroundIndex, 0};
    TurtleState turtle = start;
    TSheet sheet;
    TActionPlayer::TakePen(turtle, sheet);
    sheet.Clear();
    TDrawingTrace trace(drawing);
    for (size_t i = 0; i < actions.size(); ++i) {
        trace.Line = static_cast<int>(i);
        const double heading = turtle.Heading;
        TActionPlayer::Perform(actions[i], turtle, sheet, &trace);
        if (turtle.Heading != heading)
            drawing.Turns.push_back(trace.Line);
    }
    drawing.Strokes = Normalised(drawing.Pieces);
    return drawing;
}

void TDrawing::JoinLines(std::vector<int>& lines, std::span<const int> more)
{
    std::vector<int> joined;
    std::ranges::set_union(lines, more, std::back_inserter(joined));
    lines = std::move(joined);
}

std::vector<TStroke> TDrawing::Normalised(std::span<const TStroke> pieces)
{
    std::vector<TStroke> strokes;
    std::vector<const TStroke*> all;
    for (const TStroke& piece : pieces) {
        all.push_back(&piece);
        if (piece.Shape != TStroke::Circle)
            continue;
        const auto same = std::ranges::find_if(strokes, [&](const TStroke& s) {
            return s.Style == piece.Style && std::fabs(s.Radius - piece.Radius) <= kTolerance
                && std::hypot(s.X0 - piece.X0, s.Y0 - piece.Y0) <= kTolerance;
        });
        if (same == strokes.end())
            strokes.push_back(piece);
        else
            JoinLines(same->Lines, piece.Lines);
    }
    const TStrokeLines lines(all);
    for (const std::vector<TStrokeLines::TSpan>& line : lines.Lines()) {
        // One stroke per run of spans of one style that continue or overlap each other.
        std::vector<bool> taken(line.size(), false);
        for (size_t first = 0; first < line.size(); ++first) {
            if (taken[first])
                continue;
            const TStroke& style = pieces[static_cast<size_t>(line[first].Stroke)];
            TStroke merged = style;
            double to = line[first].To;
            for (size_t next = first + 1; next < line.size(); ++next) {
                const TStroke& piece = pieces[static_cast<size_t>(line[next].Stroke)];
                if (taken[next] || piece.Style != style.Style)
                    continue;
                if (line[next].From > to + kTolerance)
                    break;
                taken[next] = true;
                JoinLines(merged.Lines, piece.Lines);
                if (line[next].To > to) {
                    to = line[next].To;
                    merged.X1 = piece.X1;
                    merged.Y1 = piece.Y1;
                }
            }
            strokes.push_back(std::move(merged));
        }
    }
    return strokes;
}
