/*
 * Finds the one difference to tell the child between a target drawing and the drawn one, or none.
 * Compare goes from the sheet to the strokes' shape, then their style, then the fills, and stops
 * at the first stage that finds something. A differing shape is first tried as the whole target
 * mirrored, scaled or moved, then taken stroke by stroke. The later stages collect TFound
 * candidates, Biggest picks one, and Said words it. FirstLineOffTarget is a separate check, made
 * on the unmerged pieces.
 */
#include "workspace/drawing/DrawingCheck.h"

#include "platform/core/Math.h"
#include "workspace/drawing/StrokeCover.h"
#include "workspace/program/ProgramTexts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Point = core::Vec2<double>;

// A difference found, before the biggest is chosen.
struct TFound {
    TDifferenceKind Kind;
    std::vector<int> Lines;
    QStringList Values;

    // A difference without lines, such as a missing stroke, sorts after those of its kind that
    // have them.
    int FirstLine() const { return Lines.empty() ? std::numeric_limits<int>::max() : Lines.front(); }
};

TDrawingDifference Said(TFound found)
{
    // The kind is the row's index, which the static_assert beside the table keeps true. Each arg()
    // fills the lowest-numbered marker left, so values must come in the order %1, %2.
    QString sentence = QString::fromUtf8(kDifferenceTable[static_cast<size_t>(found.Kind)].Sentence);
    // A sentence that already says its number in words ("jednej linii") takes no value.
    for (const QString& value : found.Values)
        if (sentence.contains(QLatin1Char('%')))
            sentence = sentence.arg(value);
    return {found.Kind, std::move(found.Lines), sentence};
}

// The biggest kind, and of it the one the earliest line made; nothing when none was found.
std::optional<TDrawingDifference> Biggest(std::vector<TFound> found)
{
    if (found.empty())
        return std::nullopt;
    return Said(*std::ranges::min_element(found, [](const TFound& a, const TFound& b) {
        return std::pair(a.Kind, a.FirstLine()) < std::pair(b.Kind, b.FirstLine());
    }));
}

// Differences of one kind and value as one, on all their lines: a square drawn in the wrong
// colour is one difference, shown on each of its sides.
std::vector<TFound> Gathered(const std::vector<TFound>& found)
{
    std::vector<TFound> gathered;
    for (const TFound& f : found) {
        // The wanted value is part of the match, so sides that should be red and sides that should
        // be blue stay two differences.
        const auto same = std::ranges::find_if(
            gathered, [&](const TFound& g) { return g.Kind == f.Kind && g.Values == f.Values; });
        if (same == gathered.end())
            gathered.push_back(f);
        else
            TDrawing::JoinLines(same->Lines, f.Lines);
    }
    return gathered;
}

QString Number(double value)
{
    return QString::number(std::lround(value));
}

// Whether two sets match whatever their styles. Both directions are needed: half a line lies
// wholly on the full line, but not the full line on the half. Two empty sets match.
bool SameShape(std::span<const TStroke> a, std::span<const TStroke> b)
{
    return TStrokeCover::AllOn(TStrokeCover::Of(a, b, false))
        && TStrokeCover::AllOn(TStrokeCover::Of(b, a, false));
}

// The strokes moved point by point; circles' radii grow by `scale`.
template <class Map>
std::vector<TStroke> Mapped(std::span<const TStroke> strokes, Map map, double scale)
{
    std::vector<TStroke> mapped;
    for (const TStroke& s : strokes) {
        const Point from = map(Point{s.X0, s.Y0});
        if (s.Shape == TStroke::Circle) {
            mapped.push_back(s);
            mapped.back().X0 = from.x;
            mapped.back().Y0 = from.y;
            mapped.back().Radius *= scale;
            continue;
        }
        const Point to = map(Point{s.X1, s.Y1});
        // Built anew because a mirror can swap which end comes first. The 0 given as its line does
        // not last: the stroke's own lines replace it next.
        mapped.push_back(TStroke::LineBetween(from.x, from.y, to.x, to.y, s.Style, 0));
        mapped.back().Lines = s.Lines;
    }
    return mapped;
}

// The middle of the strokes' bounds; nothing for no strokes.
std::optional<Point> Middle(std::span<const TStroke> strokes)
{
    if (strokes.empty())
        return std::nullopt;
    // Inverted bounds, so that the first point taken sets both corners. A line from (0, 0) to
    // (100, 0) and a circle of radius 20 around (0, 0) have their middle at (40, 0).
    Point low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    Point high = low * -1.0;
    const auto take = [&](double x, double y, double r) {
        low = {std::min(low.x, x - r), std::min(low.y, y - r)};
        high = {std::max(high.x, x + r), std::max(high.y, y + r)};
    };
    for (const TStroke& s : strokes) {
        take(s.X0, s.Y0, s.Radius);
        if (s.Shape == TStroke::Line)
            take(s.X1, s.Y1, 0.0);
    }
    return (low + high) * 0.5;
}

// The whole shape somewhere else: begun in another place.
std::optional<TDrawingDifference> MovedDifference(const TDrawing& target, const TDrawing& drawn)
{
    const std::optional<Point> want = Middle(target.Strokes), have = Middle(drawn.Strokes);
    if (!want || !have)
        return std::nullopt;
    const Point shift = *have - *want;
    // A shift within the tolerance is no move. Beyond it, the shifted target must match the drawn
    // strokes in full, so a moved but unfinished shape is not reported here.
    if (std::hypot(shift.x, shift.y) <= TDrawing::kTolerance
        || !SameShape(Mapped(
                          target.Strokes, [&](Point p) { return p + shift; }, 1.0),
            drawn.Strokes))
        return std::nullopt;
    return Said({TDifferenceKind::Moved, {drawn.Pieces.front().Lines.front()}, {}});
}

// The whole shape mirrored about the line the turtle starts on.
std::optional<TDrawingDifference> MirroredDifference(const TDrawing& target, const TDrawing& drawn)
{
    const Point start{target.Start.X, target.Start.Y};
    const Point ahead = core::headingDirection(target.Start.Heading);
    const auto mirror = [&](Point p) {
        // Keeps the part of v along the heading and turns over the part across it, which needs
        // `ahead` to be of length 1. With ahead (1, 0), v (3, 4) becomes 2 * 3 * (1, 0) - (3, 4) =
        // (3, -4).
        const Point v = p - start;
        return start + ahead * (2.0 * (v.x * ahead.x + v.y * ahead.y)) - v;
    };
    if (!SameShape(Mapped(target.Strokes, mirror, 1.0), drawn.Strokes))
        return std::nullopt;
    return Said({TDifferenceKind::TurnOtherWay, drawn.Turns, {}});
}

// The whole shape larger or smaller around the turtle's start.
std::optional<TDrawingDifference> ScaledDifference(const TDrawing& target, const TDrawing& drawn)
{
    const Point start{target.Start.X, target.Start.Y};
    double targetLength = 0.0, drawnLength = 0.0, longest = 0.0;
    int targetSides = 0;
    std::vector<int> sides;
    for (const TStroke& s : target.Strokes)
        if (s.Shape == TStroke::Line) {
            ++targetSides;
            targetLength += s.Length();
            longest = std::max(longest, s.Length());
        }
    for (const TStroke& s : drawn.Strokes)
        if (s.Shape == TStroke::Line) {
            drawnLength += s.Length();
            TDrawing::JoinLines(sides, s.Lines);
        }
    // A shape has sides: one line drawn short is a line too short. Nothing drawn yet is not the
    // shape made small.
    if (targetSides < 2 || drawnLength <= TDrawing::kTolerance)
        return std::nullopt;
    // The ratio of the lines' total lengths: a square of side 100 drawn with side 80 gives 320 /
    // 400 = 0.8, told as 80 instead of 100. Circles do not count towards the scale but must fit it
    // below.
    const double scale = drawnLength / targetLength;
    // Judged on the longest side, where a change of scale shows most.
    if (std::fabs(scale - 1.0) * longest <= TDrawing::kTolerance)
        return std::nullopt;
    const auto grown = [&](Point p) { return start + (p - start) * scale; };
    if (!SameShape(Mapped(target.Strokes, grown, scale), drawn.Strokes))
        return std::nullopt;
    return Said({scale < 1.0 ? TDifferenceKind::SidesTooShort : TDifferenceKind::SidesTooLong,
        std::move(sides), {Number(longest * scale), Number(longest)}});
}

// Strokes off the target, target strokes not drawn, each a difference of its own.
std::optional<TDrawingDifference> StrokeDifference(const TDrawing& target, const TDrawing& drawn)
{
    // Partners in `off` are indices into the target's strokes, partners in `left` into the drawn
    // ones.
    const std::vector<TStrokeCover> off = TStrokeCover::Of(drawn.Strokes, target.Strokes, false);
    const std::vector<TStrokeCover> left = TStrokeCover::Of(target.Strokes, drawn.Strokes, false);
    std::vector<TFound> found;
    TFound extra{TDifferenceKind::ExtraLine, {}, {}}, missing{TDifferenceKind::MissingLine, {}, {}};
    int extras = 0, missings = 0;
    for (size_t i = 0; i < drawn.Strokes.size(); ++i) {
        const TStroke& s = drawn.Strokes[i];
        if (off[i].Off == 0.0)
            continue;
        // A line with a partner is partly on the target and runs past it; those without one are
        // gathered into a single difference.
        if (s.Shape == TStroke::Line && !off[i].Partners.empty()) {
            found.push_back({TDifferenceKind::LineTooLong, s.Lines, {}});
        } else if (s.Shape == TStroke::Line) {
            ++extras;
            TDrawing::JoinLines(extra.Lines, s.Lines);
        } else {
            // Looks for a target circle around the same centre that no drawn circle matches. With
            // radii 20 and 40 wanted and 20 and 30 drawn, the 30 is set against the 40 and called
            // too small.
            const auto other = std::ranges::find_if(
                off[i].Partners, [&](int p) { return left[static_cast<size_t>(p)].Off > 0.0; });
            if (other == off[i].Partners.end()) {
                found.push_back({TDifferenceKind::ExtraCircle, s.Lines, {}});
                continue;
            }
            const double radius = target.Strokes[static_cast<size_t>(*other)].Radius;
            found.push_back(
                {s.Radius < radius ? TDifferenceKind::CircleTooSmall : TDifferenceKind::CircleTooBig, s.Lines,
                    {Number(s.Radius), Number(radius)}});
        }
    }
    for (size_t i = 0; i < target.Strokes.size(); ++i) {
        const TStroke& s = target.Strokes[i];
        if (left[i].Off == 0.0)
            continue;
        if (s.Shape == TStroke::Circle) {
            if (left[i].Partners.empty())
                found.push_back({TDifferenceKind::MissingCircle, {}, {}});
        } else if (left[i].Partners.empty()) {
            ++missings;
        } else {
            // Part of this target line is drawn, so the difference is laid on the lines behind the
            // drawn strokes that overlap it.
            TFound shorter{TDifferenceKind::LineTooShort, {}, {}};
            for (const int p : left[i].Partners)
                TDrawing::JoinLines(shorter.Lines, drawn.Strokes[static_cast<size_t>(p)].Lines);
            found.push_back(std::move(shorter));
        }
    }
    if (extras > 0) {
        extra.Kind = extras == 1 ? TDifferenceKind::ExtraLine : TDifferenceKind::ExtraLines;
        found.push_back(std::move(extra));
    }
    if (missings > 0) {
        missing.Kind = missings == 1 ? TDifferenceKind::MissingLine : TDifferenceKind::MissingLines;
        missing.Values = {QString::number(missings)};
        found.push_back(std::move(missing));
    }
    return Biggest(std::move(found));
}

// The shape is the same: a stroke drawn in another colour, width or pen mode than the target's
// stroke it lies on.
std::optional<TDrawingDifference> StyleDifference(const TDrawing& target, const TDrawing& drawn)
{
    std::vector<TFound> found;
    // A pair gives at most one difference, colour before width before pen mode, and the value told
    // is the target's.
    const auto differ = [&](const TStroke& want, const TStroke& have) {
        if (want.Style.ColorIndex != have.Style.ColorIndex)
            found.push_back(
                {TDifferenceKind::Color, have.Lines, {TProgramTexts::ColorName(want.Style.ColorIndex)}});
        else if (want.Style.Width != have.Style.Width)
            found.push_back({TDifferenceKind::Width, have.Lines, {QString::number(want.Style.Width)}});
        else if (want.Style.PenMode != have.Style.PenMode)
            found.push_back({TDifferenceKind::PenMode, have.Lines, {}});
    };
    // Style counts for the cover but not for the partners, so an uncovered stroke still leads to
    // the strokes it should look like.
    const auto compare = [&](std::span<const TStroke> strokes, std::span<const TStroke> others, auto pair) {
        const std::vector<TStrokeCover> covers = TStrokeCover::Of(strokes, others, true);
        for (size_t i = 0; i < strokes.size(); ++i)
            if (covers[i].Off > 0.0)
                for (const int p : covers[i].Partners)
                    pair(strokes[i], others[static_cast<size_t>(p)]);
    };
    compare(
        drawn.Strokes, target.Strokes, [&](const TStroke& have, const TStroke& want) { differ(want, have); });
    // This direction finds what the first cannot: with a red and a blue target line in one place
    // and just the red drawn, the drawn line is covered but the blue one is not. Gathered merges
    // differences found both ways.
    compare(
        target.Strokes, drawn.Strokes, [&](const TStroke& want, const TStroke& have) { differ(want, have); });
    return Biggest(Gathered(found));
}

// The first fill of the same area whatever its colour, or null; the pointer is into `fills` and
// lasts no longer than they do.
const TFill* SameArea(const TFill& fill, std::span<const TFill> fills)
{
    const auto same = std::ranges::find_if(fills, [&](const TFill& f) { return f.SameArea(fill); });
    return same == fills.end() ? nullptr : &*same;
}

// Pairs fills by area, not by the order they were painted in, so a wrong colour is told apart from
// a missing or an extra fill.
std::optional<TDrawingDifference> FillDifference(const TDrawing& target, const TDrawing& drawn)
{
    std::vector<TFound> found;
    for (const TFill& want : target.Fills) {
        const TFill* have = SameArea(want, drawn.Fills);
        if (!have)
            found.push_back({TDifferenceKind::FillMissing, {}, {}});
        else if (have->ColorIndex != want.ColorIndex)
            found.push_back(
                {TDifferenceKind::FillColor, have->Lines, {TProgramTexts::ColorName(want.ColorIndex)}});
    }
    for (const TFill& have : drawn.Fills)
        if (!SameArea(have, target.Fills))
            found.push_back({TDifferenceKind::FillExtra, have.Lines, {}});
    return Biggest(Gathered(found));
}

}  // namespace

std::optional<TDrawingDifference> TDrawingCheck::Compare(const TDrawing& target, const TDrawing& drawn)
{
    if (target.Base.Picture != drawn.Base.Picture)
        return Said({TDifferenceKind::Picture, {}, {}});
    if (target.Base != drawn.Base)
        return Said(
            {TDifferenceKind::Background, {}, {TProgramTexts::ColorName(target.Base.BackgroundIndex)}});
    if (!SameShape(target.Strokes, drawn.Strokes)) {
        // The order matters: a square drawn on the wrong side of its starting line is both a
        // mirror image and a moved square, and the mirror, tried first, tells the child about the
        // turn.
        for (const auto whole : {MirroredDifference, ScaledDifference, MovedDifference})
            if (auto difference = whole(target, drawn))
                return difference;
        return StrokeDifference(target, drawn);
    }
    if (auto style = StyleDifference(target, drawn))
        return style;
    return FillDifference(target, drawn);
}

int TDrawingCheck::FirstLineOffTarget(const TDrawing& target, const TDrawing& drawn)
{
    int first = std::numeric_limits<int>::max();
    // Pieces, not strokes: a merged stroke carries the lines of all its parts, so an early line
    // that was right would be named for a later overrun. Target parts not drawn yet do not count.
    const std::vector<TStrokeCover> covers = TStrokeCover::Of(drawn.Pieces, target.Strokes, true);
    for (size_t i = 0; i < drawn.Pieces.size(); ++i)
        if (covers[i].Off > 0.0)
            first = std::min(first, drawn.Pieces[i].Lines.front());
    for (const TFill& fill : drawn.Fills) {
        const TFill* want = SameArea(fill, target.Fills);
        if (!want || want->ColorIndex != fill.ColorIndex)
            first = std::min(first, fill.Lines.front());
    }
    return first == std::numeric_limits<int>::max() ? -1 : first;
}
