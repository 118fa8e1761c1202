#include "workspace/program/Action.h"

#include "workspace/controls/CommandTable.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/sheet/SheetPalette.h"

#include <algorithm>
#include <cmath>

namespace {

bool Between(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

template <class T>
bool SameContent(const std::shared_ptr<const T>& a, const std::shared_ptr<const T>& b)
{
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
    const auto command = CommandOf(kind);
    return command ? CommandEntry(*command).Maximum : 0;
}

bool TAction::Valid() const
{
    if (IsCommand(Kind))
        return Between(Value, 0, MaxValue(Kind));
    switch (Kind) {
    case TActionKind::Fill:
    case TActionKind::Clear:
    case TActionKind::Home:
        return true;
    case TActionKind::PenColor:
    case TActionKind::Background:
    case TActionKind::ScreenDialog:
        return TSheetPalette::ValidColor(Value);
    case TActionKind::PenWidth:
        return Between(Value, 1, TSheet::kMaxPenWidth);
    case TActionKind::Pen:
    case TActionKind::Shown:
        return Between(Value, 0, 1);
    case TActionKind::Character:
        return Between(Value, 1, 3);
    case TActionKind::Picture:
        return Picture && Picture->size() == static_cast<size_t>(TSheet::kPixelCount);
    case TActionKind::PenDialog:
        return Between(Pen.Mode, 0, 2) && Between(Pen.Down, 0, 1)
            && Between(Pen.Width, 1, TSheet::kMaxPenWidth) && TSheetPalette::ValidColor(Pen.ColorIndex);
    case TActionKind::TurtleDialog:
        return std::isfinite(Place.X) && std::isfinite(Place.Y) && std::isfinite(Place.Heading);
    case TActionKind::OwnButton:
        return ValidBody() && !Name.empty() && Name.size() <= kMaxNameBytes
            && Between(Value, 0, kButtonPictures - 1);
    default:
        return false;
    }
}

bool TAction::ValidBody() const
{
    if (!Body || Body->empty() || Body->size() > static_cast<size_t>(kMaxBodyLines))
        return false;
    return std::ranges::all_of(
        *Body, [](const TAction& line) { return line.Kind != TActionKind::OwnButton && line.Valid(); });
}

std::vector<TAction> TAction::Opened(std::span<const TAction> lines)
{
    std::vector<TAction> opened;
    opened.reserve(lines.size());
    for (const TAction& line : lines) {
        if (line.Kind == TActionKind::OwnButton && line.Body)
            opened.insert(opened.end(), line.Body->begin(), line.Body->end());
        else
            opened.push_back(line);
    }
    return opened;
}
