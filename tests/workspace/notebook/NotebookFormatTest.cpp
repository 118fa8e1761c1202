#include "NotebookSamples.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/NotebookFormat.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

void PutU32(QByteArray& bytes, int at, uint32_t v)
{
    qToLittleEndian(v, bytes.data() + at);
}

// After editing the payload: the header's length and checksum made to match it again, so only
// the edit itself can be refused.
void Reseal(QByteArray& bytes)
{
    const QByteArrayView payload = QByteArrayView(bytes).sliced(TNotebookFormat::kHeaderSize);
    PutU32(bytes, 12, static_cast<uint32_t>(payload.size()));
    PutU32(bytes, 16, TCrc32::Of(payload));
}

TEST(NotebookFormatTest, EightPagesComeBackBitForBit)
{
    const TNotebookContent notebook = SampleNotebook(8, 5);
    const QByteArray bytes = TNotebookFormat::Encode(notebook);
    EXPECT_EQ(bytes.size(), TNotebookFormat::kMaxFileSize);
    const TDecodedNotebook decoded = TNotebookFormat::Decode(bytes);
    ASSERT_EQ(decoded.Fault, TNotebookFault::None);
    ExpectSameNotebook(decoded.Content, notebook);
}

TEST(NotebookFormatTest, FieldsAreLittleEndianWhereTheLayoutSaysAndTheChecksumIsZipsCrc)
{
    EXPECT_EQ(TCrc32::Of("123456789"), 0xCBF43926u);

    TNotebookContent notebook = SampleNotebook(2, 1);
    notebook.Pages[0].State.Character = 0x01020304;
    notebook.Pages[0].State.X = 1.0;
    const QByteArray bytes = TNotebookFormat::Encode(notebook);
    EXPECT_EQ(bytes.left(8), QByteArray("OZE3DZSZ"));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("\x01\0\0\0", 4));
    EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.data() + 12), 8u + 2 * TNotebookFormat::kPageSize);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.data() + 16), TCrc32::Of(QByteArrayView(bytes).sliced(20)));
    EXPECT_EQ(bytes.mid(20, 8), QByteArray("\x02\0\0\0\x01\0\0\0", 8));
    const int state = 28;
    EXPECT_EQ(bytes.mid(state + 4, 4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.mid(state + 24, 8), QByteArray("\0\0\0\0\0\0\xF0\x3F", 8));
    EXPECT_EQ(static_cast<uint8_t>(bytes[state + 48 + 256 * 3 + 5]), notebook.Pages[0].Pixels[256 * 3 + 5]);
}

TEST(NotebookFormatTest, RefusesWhatIsNotAWholeNotebookOfThisVersion)
{
    const QByteArray good = TNotebookFormat::Encode(SampleNotebook(3, 2));
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> edit;
        TNotebookFault fault;
    };
    const Case cases[] = {
        {"empty", [](QByteArray& b) { b.clear(); }, TNotebookFault::Empty},
        {"a picture", [](QByteArray& b) { b = QByteArray("\x89PNG\r\n\x1a\n") + b.mid(8); },
            TNotebookFault::NotNotebook},
        {"magic cut short", [](QByteArray& b) { b.truncate(5); }, TNotebookFault::NotNotebook},
        {"header cut short", [](QByteArray& b) { b.truncate(19); }, TNotebookFault::Truncated},
        {"last byte missing", [](QByteArray& b) { b.chop(1); }, TNotebookFault::Truncated},
        {"cut in the middle", [](QByteArray& b) { b.truncate(b.size() / 2); }, TNotebookFault::Truncated},
        {"newer version", [](QByteArray& b) { PutU32(b, 8, 2); }, TNotebookFault::NewerVersion},
        {"version 0", [](QByteArray& b) { PutU32(b, 8, 0); }, TNotebookFault::Damaged},
        {"one pixel changed", [](QByteArray& b) { b[1000] = static_cast<char>(b[1000] ^ 1); },
            TNotebookFault::Damaged},
        {"checksum changed", [](QByteArray& b) { b[16] = static_cast<char>(b[16] ^ 0x80); },
            TNotebookFault::Damaged},
        {"a byte too many", [](QByteArray& b) { b.append('\0'); }, TNotebookFault::Damaged},
        {"huge length", [](QByteArray& b) { PutU32(b, 12, 0xFFFFFFF0u); }, TNotebookFault::Damaged},
        {"no pages",
            [](QByteArray& b) {
                PutU32(b, 20, 0);
                Reseal(b);
            },
            TNotebookFault::Damaged},
        {"nine pages",
            [](QByteArray& b) {
                PutU32(b, 20, 9);
                Reseal(b);
            },
            TNotebookFault::Damaged},
        {"more pages than bytes",
            [](QByteArray& b) {
                PutU32(b, 20, 4);
                Reseal(b);
            },
            TNotebookFault::Damaged},
        {"current page past the end",
            [](QByteArray& b) {
                PutU32(b, 24, 3);
                Reseal(b);
            },
            TNotebookFault::Damaged},
        {"payload too short for counts",
            [](QByteArray& b) {
                b.truncate(24);
                Reseal(b);
            },
            TNotebookFault::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = good;
        c.edit(bytes);
        const TDecodedNotebook decoded = TNotebookFormat::Decode(bytes);
        EXPECT_EQ(decoded.Fault, c.fault);
        EXPECT_TRUE(decoded.Content.Pages.empty());
    }
}

TEST(NotebookFormatTest, PreviewReadsPageCountAndFirstPageFromTheHead)
{
    const TNotebookContent notebook = SampleNotebook(6, 4);
    const QByteArray bytes = TNotebookFormat::Encode(notebook);
    const auto preview = TNotebookFormat::Preview(QByteArrayView(bytes).first(TNotebookFormat::kPreviewSize));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->PageCount, 6);
    EXPECT_TRUE(preview->FirstPage.Pixels == notebook.Pages[0].Pixels);

    EXPECT_FALSE(TNotebookFormat::Preview(QByteArrayView(bytes).first(TNotebookFormat::kPreviewSize - 1)));
    QByteArray other = bytes;
    other[0] = 'X';
    EXPECT_FALSE(TNotebookFormat::Preview(other));
}

}  // namespace
