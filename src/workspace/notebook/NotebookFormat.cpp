#include "workspace/notebook/NotebookFormat.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/sheet/Notebook.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

class TWriter {
public:
    explicit TWriter(QByteArray& bytes)
        : FBytes(bytes)
    {
    }

    void U8(uint8_t v) { FBytes.append(static_cast<char>(v)); }
    void U32(uint32_t v)
    {
        char raw[4];
        qToLittleEndian(v, raw);
        FBytes.append(raw, 4);
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void F64(double v)
    {
        char raw[8];
        qToLittleEndian(std::bit_cast<uint64_t>(v), raw);
        FBytes.append(raw, 8);
    }
    void Raw(const void* data, int size) { FBytes.append(static_cast<const char*>(data), size); }

private:
    QByteArray& FBytes;
};

// Reads forward from a position the caller has checked, with Left(), to hold enough bytes.
class TReader {
public:
    TReader(QByteArrayView bytes, qsizetype at)
        : FBytes(bytes)
        , FAt(at)
    {
    }

    uint8_t U8() { return static_cast<uint8_t>(FBytes[FAt++]); }
    uint32_t U32()
    {
        const uint32_t v = qFromLittleEndian<uint32_t>(FBytes.data() + FAt);
        FAt += 4;
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    double F64()
    {
        const uint64_t v = qFromLittleEndian<uint64_t>(FBytes.data() + FAt);
        FAt += 8;
        return std::bit_cast<double>(v);
    }
    void Raw(void* to, qsizetype size)
    {
        std::memcpy(to, FBytes.data() + FAt, static_cast<size_t>(size));
        FAt += size;
    }
    void Skip(qsizetype size) { FAt += size; }
    qsizetype Left() const { return FBytes.size() - FAt; }

private:
    QByteArrayView FBytes;
    qsizetype FAt;
};

void WriteState(TWriter& out, const TurtleState& s)
{
    out.U8(s.PenDown);
    out.U8(s.Hidden);
    out.U8(0);
    out.U8(0);
    out.I32(s.Character);
    out.I32(s.ColorIndex);
    out.I32(s.PenWidth);
    out.I32(s.BackgroundIndex);
    out.I32(s.PenMode);
    out.F64(s.X);
    out.F64(s.Y);
    out.F64(s.Heading);
}

// Every value the record can hold is read back as it was written; the checksum, not a range
// check, tells a damaged record, so no drawing the program itself saved is ever refused.
TurtleState ReadState(TReader& in)
{
    TurtleState s;
    s.PenDown = in.U8();
    s.Hidden = in.U8();
    in.Skip(2);
    s.Character = in.I32();
    s.ColorIndex = in.I32();
    s.PenWidth = in.I32();
    s.BackgroundIndex = in.I32();
    s.PenMode = in.I32();
    s.X = in.F64();
    s.Y = in.F64();
    s.Heading = in.F64();
    return s;
}

void WritePage(TWriter& out, const TurtleState& state, const std::vector<uint8_t>& pixels)
{
    WriteState(out, state);
    out.Raw(pixels.data(), TSheet::kPixelCount);
}

void ReadPage(TReader& in, TPageContent& page)
{
    page.State = ReadState(in);
    in.Raw(page.Pixels.data(), TSheet::kPixelCount);
}

// What follows an action's kind byte. A kind's fields never change: a new kind, or new fields,
// come with a new file version, so a reader never meets bytes it cannot size.
enum class TFields { None, Value, Picture, Pen, Place, Unknown };

TFields FieldsOf(TActionKind kind)
{
    if (TAction::IsCommand(kind))
        return TFields::Value;
    switch (kind) {
    case TActionKind::Fill:
    case TActionKind::Clear:
    case TActionKind::Home:
        return TFields::None;
    case TActionKind::PenColor:
    case TActionKind::PenWidth:
    case TActionKind::Background:
    case TActionKind::Pen:
    case TActionKind::Shown:
    case TActionKind::Character:
    case TActionKind::ScreenDialog:
        return TFields::Value;
    case TActionKind::Picture:
        return TFields::Picture;
    case TActionKind::PenDialog:
        return TFields::Pen;
    case TActionKind::TurtleDialog:
        return TFields::Place;
    default:
        return TFields::Unknown;
    }
}

qsizetype SizeOf(TFields fields)
{
    switch (fields) {
    case TFields::None:
        return 0;
    case TFields::Value:
        return 4;
    case TFields::Picture:
        return TSheet::kPixelCount;
    case TFields::Pen:
        return 16;
    case TFields::Place:
        return 24;
    case TFields::Unknown:
        break;
    }
    return -1;
}

void WriteAction(TWriter& out, const TAction& action)
{
    out.U8(static_cast<uint8_t>(action.Kind));
    switch (FieldsOf(action.Kind)) {
    case TFields::Value:
        out.I32(action.Value);
        break;
    case TFields::Picture:
        out.Raw(action.Picture->data(), TSheet::kPixelCount);
        break;
    case TFields::Pen:
        out.I32(action.Pen.Mode);
        out.I32(action.Pen.Down);
        out.I32(action.Pen.Width);
        out.I32(action.Pen.ColorIndex);
        break;
    case TFields::Place:
        out.F64(action.Place.X);
        out.F64(action.Place.Y);
        out.F64(action.Place.Heading);
        break;
    case TFields::None:
    case TFields::Unknown:
        break;
    }
}

// Unlike the turtle record, an action's values are range-checked: replaying one out of range
// would draw what no press could, and the program never writes one.
bool ReadAction(TReader& in, TAction& action)
{
    if (in.Left() < 1)
        return false;
    action.Kind = static_cast<TActionKind>(in.U8());
    const TFields fields = FieldsOf(action.Kind);
    const qsizetype size = SizeOf(fields);
    if (size < 0 || in.Left() < size)
        return false;
    switch (fields) {
    case TFields::Value:
        action.Value = in.I32();
        break;
    case TFields::Picture: {
        auto picture = std::make_shared<std::vector<uint8_t>>(TSheet::kPixelCount);
        in.Raw(picture->data(), TSheet::kPixelCount);
        action.Picture = std::move(picture);
        break;
    }
    case TFields::Pen:
        action.Pen.Mode = in.I32();
        action.Pen.Down = in.I32();
        action.Pen.Width = in.I32();
        action.Pen.ColorIndex = in.I32();
        break;
    case TFields::Place:
        action.Place.X = in.F64();
        action.Place.Y = in.F64();
        action.Place.Heading = in.F64();
        break;
    case TFields::None:
    case TFields::Unknown:
        break;
    }
    return action.Valid();
}

void WriteProgram(TWriter& out, const TPageProgram& program)
{
    WritePage(out, program.StartState, *program.StartPixels);
    out.U32(static_cast<uint32_t>(program.Actions.size()));
    out.U32(static_cast<uint32_t>(program.Cursor));
    for (const TAction& action : program.Actions)
        WriteAction(out, action);
}

bool ReadProgram(TReader& in, TPageProgram& program)
{
    if (in.Left() < TNotebookFormat::kProgramHeadSize)
        return false;
    TPageContent start;
    ReadPage(in, start);
    program.StartState = start.State;
    program.StartPixels = std::make_shared<const std::vector<uint8_t>>(std::move(start.Pixels));
    const uint32_t count = in.U32();
    const uint32_t cursor = in.U32();
    // Each action takes at least its kind byte: a count the bytes cannot hold is refused before
    // anything is made for it.
    if (count > static_cast<uint32_t>(TNotebookFormat::kMaxActions) || count > in.Left() || cursor > count)
        return false;
    program.Cursor = static_cast<int>(cursor);
    program.Actions.resize(count);
    return std::all_of(program.Actions.begin(), program.Actions.end(),
        [&in](TAction& action) { return ReadAction(in, action); });
}

bool HasMagic(QByteArrayView bytes)
{
    return bytes.size() >= 8 && std::memcmp(bytes.data(), TNotebookFormat::kMagic, 8) == 0;
}

uint32_t HeaderField(QByteArrayView bytes, int offset)
{
    return qFromLittleEndian<uint32_t>(bytes.data() + offset);
}

qsizetype PayloadSize(uint32_t pageCount)
{
    return 8 + static_cast<qsizetype>(pageCount) * TNotebookFormat::kPageSize;
}

}  // namespace

QByteArray TNotebookFormat::Encode(const TNotebookContent& content, std::span<const TPageProgram> programs)
{
    const auto count = static_cast<uint32_t>(content.Pages.size());
    qsizetype size = PayloadSize(count) + static_cast<qsizetype>(count) * kProgramHeadSize;
    for (const TPageProgram& program : programs) {
        if (program.Actions.size() > size_t{kMaxActions})
            return {};
        for (const TAction& action : program.Actions)
            size += 1 + SizeOf(FieldsOf(action.Kind));
    }
    if (size > kMaxFileSize - kHeaderSize)
        return {};

    QByteArray payload;
    payload.reserve(size);
    TWriter body(payload);
    body.U32(count);
    body.U32(static_cast<uint32_t>(content.CurrentPage));
    for (const TPageContent& page : content.Pages)
        WritePage(body, page.State, page.Pixels);
    if (programs.empty()) {
        for (const TPageContent& page : content.Pages) {
            WritePage(body, page.State, page.Pixels);
            body.U32(0);
            body.U32(0);
        }
    }
    for (const TPageProgram& program : programs)
        WriteProgram(body, program);

    QByteArray file;
    file.reserve(kHeaderSize + payload.size());
    TWriter head(file);
    head.Raw(kMagic, 8);
    head.U32(kVersion);
    head.U32(static_cast<uint32_t>(payload.size()));
    head.U32(TCrc32::Of(payload));
    file.append(payload);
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
    const uint32_t version = HeaderField(bytes, 8);
    if (version > kVersion)
        return fault(TNotebookFault::NewerVersion);
    const uint32_t length = HeaderField(bytes, 12);
    if (version == 0 || length > static_cast<uint32_t>(kMaxFileSize - kHeaderSize))
        return fault(TNotebookFault::Damaged);
    if (bytes.size() < kHeaderSize + static_cast<qsizetype>(length))
        return fault(TNotebookFault::Truncated);
    const QByteArrayView payload = bytes.sliced(kHeaderSize, length);
    if (bytes.size() != kHeaderSize + static_cast<qsizetype>(length)
        || TCrc32::Of(payload) != HeaderField(bytes, 16))
        return fault(TNotebookFault::Damaged);
    if (payload.size() < 8)
        return fault(TNotebookFault::Damaged);

    TReader in(payload, 0);
    const uint32_t count = in.U32();
    const uint32_t current = in.U32();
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
            if (!ReadProgram(in, program))
                return fault(TNotebookFault::Damaged);
        if (in.Left() != 0)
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
    const uint32_t version = HeaderField(head, 8);
    if (version < 1 || version > kVersion)
        return std::nullopt;
    TReader in(head, kHeaderSize);
    const uint32_t count = in.U32();
    if (count < 1 || count > TNotebook::kMaxPages)
        return std::nullopt;
    in.Skip(4);
    TNotebookPreview preview;
    preview.PageCount = static_cast<int>(count);
    ReadPage(in, preview.FirstPage);
    return preview;
}
