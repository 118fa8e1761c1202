/*
 * Turns a notebook into one block of bytes and back. Encode adds up the size, refuses what is
 * beyond the limits with an empty array, then writes pages, programs, buttons and progress as the
 * payload and puts a header with its length and checksum in front. Decode checks the header
 * against the bytes before it reads the payload in the same order, taking the later sections only
 * from versions that have them. Preview reads just the page count and the first page.
 */
#include "workspace/notebook/NotebookFormat.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/Notebook.h"
#include "workspace/notebook/NotebookRecords.h"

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
    // Takes kPixelCount entries without looking at the vector's size, so the vector must hold that
    // many.
    return std::span(pixels.data(), TSheet::kPixelCount);
}

void WritePage(LittleEndianWriter& out, const TurtleState& state, const std::vector<uint8_t>& pixels)
{
    TNotebookRecords::WriteState(out, state);
    out.bytes(PixelsOf(pixels));
}

void ReadPage(LittleEndianReader& in, TPageContent& page)
{
    page.State = TNotebookRecords::ReadState(in);
    const auto pixels = *in.bytes(TSheet::kPixelCount);
    // Copies into room the page already has: a new TPageContent starts with kPixelCount entries.
    std::copy(pixels.begin(), pixels.end(), page.Pixels.begin());
}

void WriteProgram(LittleEndianWriter& out, const TPageProgram& program)
{
    WritePage(out, program.StartState, *program.StartPixels);
    out.u32(static_cast<uint32_t>(program.Actions.size()));
    out.u32(static_cast<uint32_t>(program.Cursor));
    for (const TAction& action : program.Actions)
        TNotebookRecords::WriteAction(out, action);
}

bool ReadProgram(LittleEndianReader& in, TPageProgram& program, uint32_t version)
{
    // Covers the start page and both counts, so the reads up to `cursor` need no check of their
    // own.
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
    // Own buttons' lines came with the third version.
    return std::all_of(program.Actions.begin(), program.Actions.end(),
        [&](TAction& action) { return TNotebookRecords::ReadAction(in, action, version >= 3); });
}

void WriteButtons(LittleEndianWriter& out, std::span<const TOwnButton> buttons)
{
    // A button is stored as the action its press makes, so lines and buttons share one record
    // layout.
    out.u32(static_cast<uint32_t>(buttons.size()));
    for (const TOwnButton& button : buttons)
        TNotebookRecords::WriteAction(out, button.Press());
}

bool ReadButtons(LittleEndianReader& in, std::vector<TOwnButton>& buttons)
{
    // Nothing before this has checked that four bytes are left, so a missing count is refused
    // here.
    const auto count = in.u32();
    if (!count || *count > static_cast<uint32_t>(TOwnButtons::kMaxButtons))
        return false;
    for (uint32_t i = 0; i < *count; ++i) {
        TAction press;
        // Any other kind of action is well formed as a line but is no button.
        if (!TNotebookRecords::ReadAction(in, press, true) || press.Kind != TActionKind::OwnButton)
            return false;
        buttons.push_back({press.Name, press.Value, press.Body});
    }
    return TOwnButtons::Valid(buttons);
}

// A record's fixed part: title length, stars, tries and seconds.
constexpr size_t kProgressFixedSize = 1 + 1 + 4 + 4;

void WriteProgress(LittleEndianWriter& out, std::span<const TChallengeProgress> progress)
{
    out.u32(static_cast<uint32_t>(progress.size()));
    for (const TChallengeProgress& record : progress) {
        const QByteArray title = record.Title.toUtf8();
        // The length is one byte and counts UTF-8 bytes, not letters: "ż" counts as two. A title
        // must therefore fit in 255 bytes.
        out.u8(static_cast<uint8_t>(title.size()));
        out.bytes(
            std::span(reinterpret_cast<const uint8_t*>(title.data()), static_cast<size_t>(title.size())));
        out.u8(static_cast<uint8_t>(record.Stars));
        out.u32(static_cast<uint32_t>(record.Tries));
        out.u32(static_cast<uint32_t>(record.Seconds));
    }
}

qsizetype ProgressSize(std::span<const TChallengeProgress> progress)
{
    // Starts with the four bytes of the count; one record with a five-byte title gives 4 + 10 + 5
    // = 19. It must follow WriteProgress, since Encode checks the limit with it.
    qsizetype size = 4;
    for (const TChallengeProgress& record : progress)
        size += static_cast<qsizetype>(kProgressFixedSize) + record.Title.toUtf8().size();
    return size;
}

// Counts read as they stand and left to TProgressBook::Valid, so that a count past its limit is
// refused, never cut to fit.
bool ReadProgress(LittleEndianReader& in, std::vector<TChallengeProgress>& progress)
{
    const auto count = in.u32();
    // Each record takes at least its fixed part and a byte of title.
    if (!count || *count > static_cast<uint32_t>(TProgressBook::kMaxChallenges)
        || *count > in.remaining() / (kProgressFixedSize + 1))
        return false;
    for (uint32_t i = 0; i < *count; ++i) {
        const auto length = in.u8();
        const auto title = length ? in.bytes(*length) : std::nullopt;
        // The length byte is already read, so nine bytes of the fixed part must be left: stars,
        // tries and seconds.
        if (!title || in.remaining() < kProgressFixedSize - 1)
            return false;
        const QByteArrayView utf8(title->data(), static_cast<qsizetype>(title->size()));
        TChallengeProgress record{QString::fromUtf8(utf8)};
        // Bytes that are not proper UTF-8 are replaced on reading and do not encode back to the
        // same bytes, so such a title is refused.
        if (record.Title.toUtf8() != utf8)
            return false;
        record.Stars = *in.u8();
        const uint32_t tries = *in.u32();
        const uint32_t seconds = *in.u32();
        // Compared while still unsigned: a huge count would otherwise turn negative in the cast to
        // int and slip under the limit.
        if (tries > static_cast<uint32_t>(TProgressBook::kMaxTries)
            || seconds > static_cast<uint32_t>(TProgressBook::kMaxSeconds))
            return false;
        record.Tries = static_cast<int>(tries);
        record.Seconds = static_cast<int>(seconds);
        progress.push_back(std::move(record));
    }
    return TProgressBook::Valid(progress);
}

bool HasMagic(QByteArrayView bytes)
{
    // The size is checked first, so memcmp stays within the bytes. Fewer than eight bytes count as
    // no notebook, not as one cut short.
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
    // Braces evaluate from left to right, so the three reads follow the order of the fields in the
    // file and in THeader.
    return {*in.u32(), *in.u32(), *in.u32()};
}

qsizetype PayloadSize(uint32_t pageCount)
{
    // The eight bytes are the page count and the current page. The programs and what follows them
    // are not counted.
    return 8 + static_cast<qsizetype>(pageCount) * TNotebookFormat::kPageSize;
}

}  // namespace

QByteArray TNotebookFormat::Encode(const TNotebookContent& content, std::span<const TPageProgram> programs,
    std::span<const TOwnButton> buttons, std::span<const TChallengeProgress> progress)
{
    const auto count = static_cast<uint32_t>(content.Pages.size());
    // Each page has a program head, given or not. Decode reads one program per page, so `programs`
    // must be empty or hold one for each page.
    qsizetype size = PayloadSize(count) + static_cast<qsizetype>(count) * kProgramHeadSize;
    for (const TPageProgram& program : programs) {
        // The same limit as in ReadProgram, so that no file is written that could not be opened
        // again.
        if (program.Actions.size() > size_t{kMaxActions})
            return {};
        for (const TAction& action : program.Actions)
            size += static_cast<qsizetype>(TNotebookRecords::ActionSize(action));
    }
    size += 4;
    for (const TOwnButton& button : buttons)
        size += static_cast<qsizetype>(TNotebookRecords::ActionSize(button.Press()));
    size += ProgressSize(progress);
    // Refused before the payload is built, and the sum is exact enough to reserve its room once.
    if (size > kMaxFileSize - kHeaderSize)
        return {};

    std::vector<uint8_t> payload;
    payload.reserve(static_cast<size_t>(size));
    LittleEndianWriter body(payload);
    body.u32(count);
    body.u32(static_cast<uint32_t>(content.CurrentPage));
    for (const TPageContent& page : content.Pages)
        WritePage(body, page.State, page.Pixels);
    // Without programs each page gets an empty one that starts from the page itself, with no
    // actions and cursor 0, so the layout stays the same.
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
    WriteProgress(body, progress);

    const QByteArrayView payloadBytes(payload.data(), static_cast<qsizetype>(payload.size()));
    std::vector<uint8_t> header;
    LittleEndianWriter head(header);
    head.bytes(std::span(reinterpret_cast<const uint8_t*>(kMagic), 8));
    head.u32(kVersion);
    head.u32(static_cast<uint32_t>(payload.size()));
    // The checksum covers the payload alone; Decode checks the header's fields one by one.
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
    // Returns what was gathered so far with the fault set. Buttons may already be filled then, so
    // a caller must look at Fault first.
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
    // Judged before length and checksum, so a newer file is named as such even when its layout is
    // different.
    if (version > kVersion)
        return fault(TNotebookFault::NewerVersion);
    // Bounds the length before it is used in the sums below.
    if (version == 0 || length > static_cast<uint32_t>(kMaxFileSize - kHeaderSize))
        return fault(TNotebookFault::Damaged);
    if (bytes.size() < kHeaderSize + static_cast<qsizetype>(length))
        return fault(TNotebookFault::Truncated);
    const QByteArrayView payload = bytes.sliced(kHeaderSize, length);
    // Too few bytes were caught above, so a difference here means extra bytes after the payload.
    // The checksum is worked out only when the size fits.
    if (bytes.size() != kHeaderSize + static_cast<qsizetype>(length) || TCrc32::Of(payload) != checksum)
        return fault(TNotebookFault::Damaged);
    if (payload.size() < 8)
        return fault(TNotebookFault::Damaged);

    LittleEndianReader in{std::span<const char>(payload)};
    const uint32_t count = *in.u32();
    const uint32_t current = *in.u32();
    // A first-version file holds pages and nothing more, so its size must match exactly; later
    // versions need at least the pages. After this check the page reads cannot run out of bytes.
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
        if (version >= 4 && !ReadProgress(in, result.Progress))
            return fault(TNotebookFault::Damaged);
        // Every section must end where the payload ends; bytes left over mean that the layout does
        // not hold.
        if (in.remaining() != 0)
            return fault(TNotebookFault::Damaged);
        result.Programs = std::move(programs);
    }
    // Moved in last, so a refused file leaves Content without pages.
    result.Content = std::move(content);
    return result;
}

std::optional<TNotebookPreview> TNotebookFormat::Preview(QByteArrayView head)
{
    // The start of a file is enough here. The checksum is not compared, because it covers the
    // whole payload and `head` may hold only part of it.
    if (head.size() < kPreviewSize || !HasMagic(head))
        return std::nullopt;
    const uint32_t version = ReadHeader(head).Version;
    // The page count and first page lie in the same place in all these versions, so one way of
    // reading serves them.
    if (version < 1 || version > kVersion)
        return std::nullopt;
    LittleEndianReader in(std::span<const char>(head).subspan(kHeaderSize));
    const uint32_t count = *in.u32();
    if (count < 1 || count > TNotebook::kMaxPages)
        return std::nullopt;
    // Skips the current page: the preview shows the first page, whichever one was on screen.
    in.skip(4);
    TNotebookPreview preview;
    preview.PageCount = static_cast<int>(count);
    ReadPage(in, preview.FirstPage);
    return preview;
}
