#pragma once

#include "workspace/notebook/ChallengeProgress.h"
#include "workspace/notebook/NotebookContent.h"
#include "workspace/notebook/NotebookRecords.h"
#include "workspace/notebook/OwnButtons.h"
#include "workspace/program/PageProgram.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <span>
#include <vector>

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
    // One per page, each Valid(), from a file that keeps programs; empty from a first-version
    // file, which has none.
    std::vector<TPageProgram> Programs;
    // TOwnButtons::Valid; none from a file older than the third version.
    std::vector<TOwnButton> Buttons;
    // TProgressBook::Valid; none from a file older than the fourth version.
    std::vector<TChallengeProgress> Progress;
};

// What the open dialog shows of a notebook without reading it whole.
struct TNotebookPreview {
    int PageCount = 0;
    TPageContent FirstPage;
};

// The notebook file, all fields little-endian (docs/notebook-format.md):
//   header    magic "OZE3DZSZ", u32 version, u32 payload length, u32 CRC-32 of the payload
//   payload   u32 page count (1-8), u32 current page, then per page a 48-byte turtle record and
//             the 65,536 palette entries of its sheet, top row first
//   programs  (version 2) per page its start as a page is kept, u32 action count, u32 cursor,
//             then each action as a u8 kind and the fields that kind has
//   buttons   (version 3) u32 count, then each own button as the line its press adds
//   progress  (version 4) u32 count, then per challenge u8 title length, the title in UTF-8,
//             u8 stars, u32 tries, u32 seconds
// The pages come first and keep their places, so that the open dialog's preview reads the first
// one from the head of a file of any version. Version 1 ends after the pages, version 2 after the
// programs, version 3 after the buttons; all still open.
// Pure functions of their arguments: any thread.
class TNotebookFormat {
public:
    static constexpr char kMagic[9] = "OZE3DZSZ";
    static constexpr uint32_t kVersion = 4;
    static constexpr int kHeaderSize = 20;
    static constexpr int kStateSize = TNotebookRecords::kStateSize;
    static constexpr int kPageSize = kStateSize + TSheet::kPixelCount;
    // A page's program before its actions: its start, kept as a page is, the count and cursor.
    static constexpr int kProgramHeadSize = kPageSize + 8;
    // Far beyond what a child's pages hold (a background picture in a program takes 64 KiB, so
    // some 900 of them fit), and low enough that no file, however damaged, makes reading hold
    // more than a couple of hundred megabytes: nothing is made for bytes the file does not have.
    static constexpr int kMaxActions = 100'000;
    static constexpr int kMaxFileSize = 64 << 20;
    // Enough of the file's head for Preview.
    static constexpr int kPreviewSize = kHeaderSize + 8 + kPageSize;

    // Content must be Valid(); programs one per page in order, each Valid(), or none, which
    // writes for each page a program that starts from the page as it is and has no actions;
    // buttons TOwnButtons::Valid; progress TProgressBook::Valid. Empty when the notebook passes a
    // limit above, as it could not be read back.
    static QByteArray Encode(const TNotebookContent& content, std::span<const TPageProgram> programs,
        std::span<const TOwnButton> buttons = {}, std::span<const TChallengeProgress> progress = {});
    static TDecodedNotebook Decode(QByteArrayView bytes);
    // From the first kPreviewSize bytes of a file of either version (or all of a shorter one);
    // the checksum is not looked at, so a damaged notebook may show here and still be refused on
    // opening.
    static std::optional<TNotebookPreview> Preview(QByteArrayView head);
};
