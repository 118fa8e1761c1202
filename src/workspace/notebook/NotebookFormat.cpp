#include "workspace/notebook/NotebookFormat.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/Notebook.h"
#include "workspace/notebook/NotebookName.h"
#include "workspace/program/ActionTable.h"

#include "platform/files/LittleEndianReader.h"
#include "platform/files/LittleEndianWriter.h"

#include <algorithm>
#include <cstring>

namespace {

// Every read below comes after a check of the sizes that the bytes hold it, so its answer is
// taken as there.
using files::LittleEndianReader;
using files::LittleEndianWriter;

std::span<const uint8_t> PixelsOf(const std::vector<uint8_t>& pixels)
{
    return std::span(pixels.data(), TSheet::kPixelCount);
}

void WriteState(LittleEndianWriter& out, const TurtleState& s)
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

// Every value the record can hold is read back as it was written; the checksum, not a range
// check, tells a damaged record, so no drawing the program itself saved is ever refused.
TurtleState ReadState(LittleEndianReader& in)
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

void WritePage(LittleEndianWriter& out, const TurtleState& state, const std::vector<uint8_t>& pixels)
{
    WriteState(out, state);
    out.bytes(PixelsOf(pixels));
}

void ReadPage(LittleEndianReader& in, TPageContent& page)
{
    page.State = ReadState(in);
    const auto pixels = *in.bytes(TSheet::kPixelCount);
    std::copy(pixels.begin(), pixels.end(), page.Pixels.begin());
}

// An own button's line before its name's bytes: picture, name length; and before its body: count.
constexpr qsizetype kButtonHeadSize = 4 + 1;
constexpr qsizetype kBodyHeadSize = 4;

// What follows the kind byte of an action; a kind without a row (never one the program made)
// writes its byte alone, which reading then refuses.
TActionFields FieldsOf(const TAction& action)
{
    const TActionEntry* row = ActionEntry(action.Kind);
    return row ? row->Fields : TActionFields::None;
}

// The fixed size of what follows the kind byte; for a button's line, only its head.
qsizetype SizeOf(TActionFields fields)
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

qsizetype EncodedSize(const TAction& action)
{
    qsizetype size = 1 + SizeOf(FieldsOf(action));
    if (action.Kind == TActionKind::OwnButton) {
        size += static_cast<qsizetype>(action.Name.size()) + kBodyHeadSize;
        for (const TAction& line : *action.Body)
            size += EncodedSize(line);
    }
    return size;
}

void WriteAction(LittleEndianWriter& out, const TAction& action)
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

bool ReadAction(LittleEndianReader& in, TAction& action, uint32_t version, bool inBody);

// An own button's line after its head's check: the name, which follows the notebook's name rule,
// and the body, one level deep.
bool ReadButton(LittleEndianReader& in, TAction& action, uint32_t version)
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
        if (!ReadAction(in, line, version, true))
            return false;
    action.Body = std::make_shared<const std::vector<TAction>>(std::move(body));
    return true;
}

// Unlike the turtle record, an action's values are range-checked: replaying one out of range
// would draw what no press could, and the program never writes one. Own buttons' lines came with
// the third version; a button's body holds none.
bool ReadAction(LittleEndianReader& in, TAction& action, uint32_t version, bool inBody)
{
    const auto kind = in.u8();
    if (!kind)
        return false;
    action.Kind = static_cast<TActionKind>(*kind);
    const TActionEntry* row = ActionEntry(action.Kind);
    if (!row || (action.Kind == TActionKind::OwnButton && (version < 3 || inBody)))
        return false;
    if (in.remaining() < static_cast<size_t>(SizeOf(row->Fields)))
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
        if (!ReadButton(in, action, version))
            return false;
        break;
    case TActionFields::None:
        break;
    }
    return action.Valid();
}

void WriteProgram(LittleEndianWriter& out, const TPageProgram& program)
{
    WritePage(out, program.StartState, *program.StartPixels);
    out.u32(static_cast<uint32_t>(program.Actions.size()));
    out.u32(static_cast<uint32_t>(program.Cursor));
    for (const TAction& action : program.Actions)
        WriteAction(out, action);
}

bool ReadProgram(LittleEndianReader& in, TPageProgram& program, uint32_t version)
{
    if (in.remaining() < size_t{TNotebookFormat::kProgramHeadSize})
        return false;
    TPageContent start;
    ReadPage(in, start);
    program.StartState = start.State;
    program.StartPixels = std::make_shared<const std::vector<uint8_t>>(std::move(start.Pixels));
    const uint32_t count = *in.u32();
    const uint32_t cursor = *in.u32();
    // Each action takes at least its kind byte: a count the bytes cannot hold is refused before
    // anything is made for it.
    if (count > static_cast<uint32_t>(TNotebookFormat::kMaxActions) || count > in.remaining()
        || cursor > count)
        return false;
    program.Cursor = static_cast<int>(cursor);
    program.Actions.resize(count);
    return std::all_of(program.Actions.begin(), program.Actions.end(),
        [&](TAction& action) { return ReadAction(in, action, version, false); });
}

void WriteButtons(LittleEndianWriter& out, std::span<const TOwnButton> buttons)
{
    out.u32(static_cast<uint32_t>(buttons.size()));
    for (const TOwnButton& button : buttons)
        WriteAction(out, button.Press());
}

bool ReadButtons(LittleEndianReader& in, std::vector<TOwnButton>& buttons)
{
    const auto count = in.u32();
    if (!count || *count > static_cast<uint32_t>(TOwnButtons::kMaxButtons))
        return false;
    for (uint32_t i = 0; i < *count; ++i) {
        TAction press;
        if (!ReadAction(in, press, TNotebookFormat::kVersion, false) || press.Kind != TActionKind::OwnButton)
            return false;
        buttons.push_back({press.Name, press.Value, press.Body});
    }
    return TOwnButtons::Valid(buttons);
}

bool HasMagic(QByteArrayView bytes)
{
    return bytes.size() >= 8 && std::memcmp(bytes.data(), TNotebookFormat::kMagic, 8) == 0;
}

struct THeader {
    uint32_t Version;
    uint32_t Length;
    uint32_t Checksum;
};

// From bytes that hold a whole header, its magic already checked.
THeader ReadHeader(QByteArrayView bytes)
{
    LittleEndianReader in(std::span<const char>(bytes).first(TNotebookFormat::kHeaderSize));
    in.skip(8);
    return {*in.u32(), *in.u32(), *in.u32()};
}

qsizetype PayloadSize(uint32_t pageCount)
{
    return 8 + static_cast<qsizetype>(pageCount) * TNotebookFormat::kPageSize;
}

}  // namespace

QByteArray TNotebookFormat::Encode(const TNotebookContent& content, std::span<const TPageProgram> programs,
    std::span<const TOwnButton> buttons)
{
    const auto count = static_cast<uint32_t>(content.Pages.size());
    qsizetype size = PayloadSize(count) + static_cast<qsizetype>(count) * kProgramHeadSize;
    for (const TPageProgram& program : programs) {
        if (program.Actions.size() > size_t{kMaxActions})
            return {};
        for (const TAction& action : program.Actions)
            size += EncodedSize(action);
    }
    size += 4;
    for (const TOwnButton& button : buttons)
        size += EncodedSize(button.Press());
    if (size > kMaxFileSize - kHeaderSize)
        return {};

    std::vector<uint8_t> payload;
    payload.reserve(static_cast<size_t>(size));
    LittleEndianWriter body(payload);
    body.u32(count);
    body.u32(static_cast<uint32_t>(content.CurrentPage));
    for (const TPageContent& page : content.Pages)
        WritePage(body, page.State, page.Pixels);
    if (programs.empty()) {
        for (const TPageContent& page : content.Pages) {
            WritePage(body, page.State, page.Pixels);
            body.u32(0);
            body.u32(0);
        }
    }
    for (const TPageProgram& program : programs)
        WriteProgram(body, program);
    WriteButtons(body, buttons);

    const QByteArrayView payloadBytes(payload.data(), static_cast<qsizetype>(payload.size()));
    std::vector<uint8_t> header;
    LittleEndianWriter head(header);
    head.bytes(std::span(reinterpret_cast<const uint8_t*>(kMagic), 8));
    head.u32(kVersion);
    head.u32(static_cast<uint32_t>(payload.size()));
    head.u32(TCrc32::Of(payloadBytes));

    QByteArray file;
    file.reserve(kHeaderSize + payloadBytes.size());
    file.append(QByteArrayView(header.data(), static_cast<qsizetype>(header.size())));
    file.append(payloadBytes);
    return file;
}

TDecodedNotebook TNotebookFormat::Decode(QByteArrayView bytes)
{
    TDecodedNotebook result;
    auto fault = [&result](TNotebookFault f) {
        result.Fault = f;
        return result;
    };
    if (bytes.isEmpty())
        return fault(TNotebookFault::Empty);
    if (!HasMagic(bytes))
        return fault(TNotebookFault::NotNotebook);
    if (bytes.size() < kHeaderSize)
        return fault(TNotebookFault::Truncated);
    const auto [version, length, checksum] = ReadHeader(bytes);
    if (version > kVersion)
        return fault(TNotebookFault::NewerVersion);
    if (version == 0 || length > static_cast<uint32_t>(kMaxFileSize - kHeaderSize))
        return fault(TNotebookFault::Damaged);
    if (bytes.size() < kHeaderSize + static_cast<qsizetype>(length))
        return fault(TNotebookFault::Truncated);
    const QByteArrayView payload = bytes.sliced(kHeaderSize, length);
    if (bytes.size() != kHeaderSize + static_cast<qsizetype>(length) || TCrc32::Of(payload) != checksum)
        return fault(TNotebookFault::Damaged);
    if (payload.size() < 8)
        return fault(TNotebookFault::Damaged);

    LittleEndianReader in{std::span<const char>(payload)};
    const uint32_t count = *in.u32();
    const uint32_t current = *in.u32();
    if (count < 1 || count > TNotebook::kMaxPages || current >= count || payload.size() < PayloadSize(count)
        || (version == 1 && payload.size() != PayloadSize(count)))
        return fault(TNotebookFault::Damaged);
    TNotebookContent content;
    content.CurrentPage = static_cast<int>(current);
    content.Pages.resize(count);
    for (TPageContent& page : content.Pages)
        ReadPage(in, page);
    if (version >= 2) {
        std::vector<TPageProgram> programs(count);
        for (TPageProgram& program : programs)
            if (!ReadProgram(in, program, version))
                return fault(TNotebookFault::Damaged);
        if (version >= 3 && !ReadButtons(in, result.Buttons))
            return fault(TNotebookFault::Damaged);
        if (in.remaining() != 0)
            return fault(TNotebookFault::Damaged);
        result.Programs = std::move(programs);
    }
    result.Content = std::move(content);
    return result;
}

std::optional<TNotebookPreview> TNotebookFormat::Preview(QByteArrayView head)
{
    if (head.size() < kPreviewSize || !HasMagic(head))
        return std::nullopt;
    const uint32_t version = ReadHeader(head).Version;
    if (version < 1 || version > kVersion)
        return std::nullopt;
    LittleEndianReader in(std::span<const char>(head).subspan(kHeaderSize));
    const uint32_t count = *in.u32();
    if (count < 1 || count > TNotebook::kMaxPages)
        return std::nullopt;
    in.skip(4);
    TNotebookPreview preview;
    preview.PageCount = static_cast<int>(count);
    ReadPage(in, preview.FirstPage);
    return preview;
}
