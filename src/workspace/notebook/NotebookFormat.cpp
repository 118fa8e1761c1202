#include "workspace/notebook/NotebookFormat.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/sheet/Notebook.h"

#include <QtEndian>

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

// Reads forward from a position the caller has checked to hold enough bytes.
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

void ReadPage(TReader& in, TPageContent& page)
{
    page.State = ReadState(in);
    in.Raw(page.Pixels.data(), TSheet::kPixelCount);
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

QByteArray TNotebookFormat::Encode(const TNotebookContent& content)
{
    const auto count = static_cast<uint32_t>(content.Pages.size());
    QByteArray payload;
    payload.reserve(PayloadSize(count));
    TWriter body(payload);
    body.U32(count);
    body.U32(static_cast<uint32_t>(content.CurrentPage));
    for (const TPageContent& page : content.Pages) {
        WriteState(body, page.State);
        body.Raw(page.Pixels.data(), TSheet::kPixelCount);
    }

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
    if (count < 1 || count > TNotebook::kMaxPages || current >= count || payload.size() != PayloadSize(count))
        return fault(TNotebookFault::Damaged);
    result.Content.CurrentPage = static_cast<int>(current);
    result.Content.Pages.resize(count);
    for (TPageContent& page : result.Content.Pages)
        ReadPage(in, page);
    return result;
}

std::optional<TNotebookPreview> TNotebookFormat::Preview(QByteArrayView head)
{
    if (head.size() < kPreviewSize || !HasMagic(head) || HeaderField(head, 8) != kVersion)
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
