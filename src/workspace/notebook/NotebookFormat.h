#pragma once

#include "workspace/sheet/NotebookContent.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// Why bytes are not a notebook this program can read.
enum class TNotebookFault {
    None,
    Empty,  // no bytes at all
    NotNotebook,  // another kind of file
    NewerVersion,  // written by a newer program
    Truncated,  // cut short
    Damaged,  // the checksum or the layout does not hold
};

struct TDecodedNotebook {
    TNotebookFault Fault = TNotebookFault::None;
    TNotebookContent Content;  // Valid() when Fault is None
};

// What the open dialog shows of a notebook without reading it whole.
struct TNotebookPreview {
    int PageCount = 0;
    TPageContent FirstPage;
};

// The notebook file, all fields little-endian (docs/notebook-format.md):
//   header   magic "OZE3DZSZ", u32 version, u32 payload length, u32 CRC-32 of the payload
//   payload  u32 page count (1-8), u32 current page, then per page a 48-byte turtle record and
//            the 65,536 palette entries of its sheet, top row first
// The payload's length is fixed by its page count, so every file size but one is refused.
// Pure functions of their arguments: any thread.
class TNotebookFormat {
public:
    static constexpr char kMagic[9] = "OZE3DZSZ";
    static constexpr uint32_t kVersion = 1;
    static constexpr int kHeaderSize = 20;
    static constexpr int kStateSize = 48;
    static constexpr int kPageSize = kStateSize + TSheet::kPixelCount;
    static constexpr int kMaxFileSize = kHeaderSize + 8 + 8 * kPageSize;
    // Enough of the file's head for Preview.
    static constexpr int kPreviewSize = kHeaderSize + 8 + kPageSize;

    // Content must be Valid().
    static QByteArray Encode(const TNotebookContent& content);
    static TDecodedNotebook Decode(QByteArrayView bytes);
    // From the first kPreviewSize bytes of a file (or all of a shorter one); the checksum is not
    // looked at, so a damaged notebook may show here and still be refused on opening.
    static std::optional<TNotebookPreview> Preview(QByteArrayView head);
};
