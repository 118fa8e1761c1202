#include "workspace/notebook/NotebookRecords.h"

#include "workspace/notebook/NotebookName.h"
#include "workspace/program/ActionTable.h"
#include "workspace/sheet/Sheet.h"

#include <QString>

namespace {

// Every read below comes after a check of the sizes that the bytes hold it, so its answer is
// taken as there.
using files::LittleEndianReader;
using files::LittleEndianWriter;

// An own button's line before its name's bytes: picture, name length; and before its body: count.
constexpr std::size_t kButtonHeadSize = 4 + 1;
constexpr std::size_t kBodyHeadSize = 4;

// What follows the kind byte of an action; a kind without a row (never one the program made)
// writes its byte alone, which reading then refuses.
TActionFields FieldsOf(const TAction& action)
{
    const TActionEntry* row = ActionEntry(action.Kind);
    return row ? row->Fields : TActionFields::None;
}

// The fixed size of what follows the kind byte; for a button's line, only its head.
std::size_t SizeOf(TActionFields fields)
{
    switch (fields) {
    case TActionFields::Button:
        return kButtonHeadSize;
    case TActionFields::None:
        return 0;
    case TActionFields::Value:
        return 4;
    case TActionFields::Picture:
        return TSheet::kPixelCount;
    case TActionFields::Pen:
        return 16;
    case TActionFields::Place:
        return 24;
    }
    return 0;
}

std::span<const uint8_t> PixelsOf(const std::vector<uint8_t>& pixels)
{
    return std::span(pixels.data(), TSheet::kPixelCount);
}

// An own button's line after its head's check: the name, which follows the notebook's name rule,
// and the body, one level deep.
bool ReadButton(LittleEndianReader& in, TAction& action)
{
    action.Value = *in.i32();
    const uint8_t length = *in.u8();
    if (length == 0 || length > TAction::kMaxNameBytes || in.remaining() < size_t{length} + kBodyHeadSize)
        return false;
    const auto name = *in.bytes(length);
    action.Name.assign(reinterpret_cast<const char*>(name.data()), name.size());
    const QString typed = QString::fromStdString(action.Name);
    if (!TNotebookName::Valid(typed) || typed.toStdString() != action.Name)
        return false;
    const uint32_t count = *in.u32();
    // Each line takes at least its kind byte: a count the bytes cannot hold is refused before
    // anything is made for it.
    if (count == 0 || count > static_cast<uint32_t>(TAction::kMaxBodyLines) || count > in.remaining())
        return false;
    std::vector<TAction> body(count);
    for (TAction& line : body)
        if (!TNotebookRecords::ReadAction(in, line, false))
            return false;
    action.Body = std::make_shared<const std::vector<TAction>>(std::move(body));
    return true;
}

}  // namespace

void TNotebookRecords::WriteState(LittleEndianWriter& out, const TurtleState& s)
{
    out.u8(s.PenDown);
    out.u8(s.Hidden);
    out.u8(0);
    out.u8(0);
    out.i32(s.Character);
    out.i32(s.ColorIndex);
    out.i32(s.PenWidth);
    out.i32(s.BackgroundIndex);
    out.i32(s.PenMode);
    out.f64(s.X);
    out.f64(s.Y);
    out.f64(s.Heading);
}

// The checksum of the file around it, not a range check, tells a damaged record, so no drawing
// the program itself saved is ever refused.
TurtleState TNotebookRecords::ReadState(LittleEndianReader& in)
{
    TurtleState s;
    s.PenDown = *in.u8();
    s.Hidden = *in.u8();
    in.skip(2);
    s.Character = *in.i32();
    s.ColorIndex = *in.i32();
    s.PenWidth = *in.i32();
    s.BackgroundIndex = *in.i32();
    s.PenMode = *in.i32();
    s.X = *in.f64();
    s.Y = *in.f64();
    s.Heading = *in.f64();
    return s;
}

std::size_t TNotebookRecords::ActionSize(const TAction& action)
{
    std::size_t size = 1 + SizeOf(FieldsOf(action));
    if (action.Kind == TActionKind::OwnButton) {
        size += action.Name.size() + kBodyHeadSize;
        for (const TAction& line : *action.Body)
            size += ActionSize(line);
    }
    return size;
}

void TNotebookRecords::WriteAction(LittleEndianWriter& out, const TAction& action)
{
    out.u8(static_cast<uint8_t>(action.Kind));
    switch (FieldsOf(action)) {
    case TActionFields::Value:
        out.i32(action.Value);
        break;
    case TActionFields::Picture:
        out.bytes(PixelsOf(*action.Picture));
        break;
    case TActionFields::Pen:
        out.i32(action.Pen.Mode);
        out.i32(action.Pen.Down);
        out.i32(action.Pen.Width);
        out.i32(action.Pen.ColorIndex);
        break;
    case TActionFields::Place:
        out.f64(action.Place.X);
        out.f64(action.Place.Y);
        out.f64(action.Place.Heading);
        break;
    case TActionFields::Button:
        out.i32(action.Value);
        out.u8(static_cast<uint8_t>(action.Name.size()));
        out.bytes(std::span(reinterpret_cast<const uint8_t*>(action.Name.data()), action.Name.size()));
        out.u32(static_cast<uint32_t>(action.Body->size()));
        for (const TAction& line : *action.Body)
            WriteAction(out, line);
        break;
    case TActionFields::None:
        break;
    }
}

// Unlike the turtle record, an action's values are range-checked: replaying one out of range
// would draw what no press could, and the program never writes one.
bool TNotebookRecords::ReadAction(LittleEndianReader& in, TAction& action, bool buttons)
{
    const auto kind = in.u8();
    if (!kind)
        return false;
    action.Kind = static_cast<TActionKind>(*kind);
    const TActionEntry* row = ActionEntry(action.Kind);
    if (!row || (action.Kind == TActionKind::OwnButton && !buttons))
        return false;
    if (in.remaining() < SizeOf(row->Fields))
        return false;
    switch (row->Fields) {
    case TActionFields::Value:
        action.Value = *in.i32();
        break;
    case TActionFields::Picture: {
        const auto picture = *in.bytes(TSheet::kPixelCount);
        action.Picture = std::make_shared<std::vector<uint8_t>>(picture.begin(), picture.end());
        break;
    }
    case TActionFields::Pen:
        action.Pen.Mode = *in.i32();
        action.Pen.Down = *in.i32();
        action.Pen.Width = *in.i32();
        action.Pen.ColorIndex = *in.i32();
        break;
    case TActionFields::Place:
        action.Place.X = *in.f64();
        action.Place.Y = *in.f64();
        action.Place.Heading = *in.f64();
        break;
    case TActionFields::Button:
        if (!ReadButton(in, action))
            return false;
        break;
    case TActionFields::None:
        break;
    }
    return action.Valid();
}
