/*
 * Compares, checks and opens the lines of a page's program. Valid looks up the kind's row, whose
 * Fields choose what is tested and whose Min and Max bound the value. For an own button it calls
 * ValidBody, which calls Valid again on the body's lines. Opened checks nothing and returns
 * copies.
 */
#include "workspace/program/Action.h"

#include "workspace/program/ActionTable.h"
#include "workspace/sheet/Sheet.h"

#include <algorithm>
#include <cmath>

namespace {

bool Between(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

bool InRange(const TActionEntry& row, int32_t value)
{
    return Between(value, row.Min, row.Max);
}

// The kind must have a row, as the pointer is used without a test; the callers here pass fixed pen
// kinds.
bool InRange(TActionKind kind, int32_t value)
{
    return InRange(*ActionEntry(kind), value);
}

template <class T>
bool SameContent(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b)
{
    // Shared content, or null on both sides, is equal without comparing a whole sheet or body.
    if (a == b)
        return true;
    return a && b && *a == *b;
}

}  // namespace

bool TAction::operator==(const TAction& other) const
{
    if (Kind != other.Kind || Value != other.Value || Pen != other.Pen || Place != other.Place)
        return false;
    if (Name != other.Name)
        return false;
    return SameContent(Picture, other.Picture) && SameContent(Body, other.Body);
}

int32_t TAction::MaxValue(TActionKind kind)
{
    const TActionEntry* row = ActionEntry(kind);
    return row ? row->Max : 0;
}

bool TAction::Valid() const
{
    const TActionEntry* row = ActionEntry(Kind);
    if (!row)
        return false;
    switch (row->Fields) {
    case TActionFields::None:
        return true;
    case TActionFields::Value:
        return InRange(*row, Value);
    case TActionFields::Picture:
        return Picture && Picture->size() == static_cast<size_t>(TSheet::kPixelCount);
    case TActionFields::Pen:
        // The dialog sets what the strips and the pen buttons set, in their ranges.
        return Between(Pen.Mode, 0, 2) && InRange(TActionKind::Pen, Pen.Down)
            && InRange(TActionKind::PenWidth, Pen.Width) && InRange(TActionKind::PenColor, Pen.ColorIndex);
    case TActionFields::Place:
        return std::isfinite(Place.X) && std::isfinite(Place.Y) && std::isfinite(Place.Heading);
    case TActionFields::Button:
        return ValidBody() && !Name.empty() && Name.size() <= kMaxNameBytes && InRange(*row, Value);
    }
    return false;
}

bool TAction::ValidBody() const
{
    if (!Body || Body->empty() || Body->size() > static_cast<size_t>(kMaxBodyLines))
        return false;
    // The kind is tested before Valid(), so the check goes one level deep and cannot recurse
    // through nested buttons.
    return std::ranges::all_of(
        *Body, [](const TAction& line) { return line.Kind != TActionKind::OwnButton && line.Valid(); });
}

std::vector<TAction> TAction::Opened(std::span<const TAction> lines)
{
    std::vector<TAction> opened;
    opened.reserve(lines.size());
    for (const TAction& line : lines) {
        // One level is opened, which is enough as a valid body holds no button; a button without a
        // body stays as its own line. Forward and a button of three lines give four lines.
        if (line.Kind == TActionKind::OwnButton && line.Body)
            opened.insert(opened.end(), line.Body->begin(), line.Body->end());
        else
            opened.push_back(line);
    }
    return opened;
}
