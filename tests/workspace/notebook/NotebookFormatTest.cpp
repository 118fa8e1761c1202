/*
 * Checks the notebook's file format from both sides: what Encode writes is decoded and compared,
 * byte by byte where the layout matters, and spoiled files must be refused by Decode. A file is a
 * 20-byte header with magic, version, payload length and checksum, then the pages, a program for
 * each page, the own buttons and the progress. The helpers make older versions by cutting the end
 * off a current file, or put raw bytes in place of its program, buttons and progress. An edited
 * payload must be resealed, or its length or checksum would be refused first.
 */
#include "NotebookSamples.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/NotebookFormat.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>

namespace {

// Overwrites four bytes in place, so at + 4 must not pass the end. The header offsets used below
// are 8 for the version, 12 for the payload length and 16 for the checksum.
void PutU32(QByteArray& bytes, int at, uint32_t v)
{
    qToLittleEndian(v, bytes.data() + at);
}

// After editing the payload: the header's length and checksum made to match it again, so only
// the edit itself can be refused.
void Reseal(QByteArray& bytes)
{
    // The checksum covers the payload only. Writing the length, or the version at offset 8,
    // doesn't change it, so a case that edits only the header needs no resealing.
    const QByteArrayView payload = QByteArrayView(bytes).sliced(TNotebookFormat::kHeaderSize);
    PutU32(bytes, 12, static_cast<uint32_t>(payload.size()));
    PutU32(bytes, 16, TCrc32::Of(payload));
}

// A file as the first version wrote it: the pages and nothing after them.
QByteArray FirstVersion(const TNotebookContent& content)
{
    // With no programs given, Encode still writes each page's start as a program, and two counts
    // after them; the cut below takes all that off. The 8 bytes kept after the header are the page
    // count and the current page.
    QByteArray bytes = TNotebookFormat::Encode(content, {});
    bytes.truncate(TNotebookFormat::kHeaderSize + 8 + content.Pages.size() * TNotebookFormat::kPageSize);
    PutU32(bytes, 8, 1);
    Reseal(bytes);
    return bytes;
}

// A file as the second version wrote it: the pages, their programs and nothing after them.
QByteArray SecondVersion(const TNotebookContent& content, std::span<const TPageProgram> programs)
{
    // Buttons and progress are not passed, so the file ends in two four-byte counts of zero, which
    // the chop removes.
    QByteArray bytes = TNotebookFormat::Encode(content, programs);
    bytes.chop(8);  // no buttons, no progress
    PutU32(bytes, 8, 2);
    Reseal(bytes);
    return bytes;
}

// A file as the third version wrote it: the pages, their programs, the buttons and nothing after
// them.
QByteArray ThirdVersion(const TNotebookContent& content, std::span<const TPageProgram> programs,
    std::span<const TOwnButton> buttons)
{
    // Progress is not passed, so only its count of zero follows the buttons. The buttons' own
    // count has to stay, even when it is zero.
    QByteArray bytes = TNotebookFormat::Encode(content, programs, buttons);
    bytes.chop(4);  // no progress
    PutU32(bytes, 8, 3);
    Reseal(bytes);
    return bytes;
}

// A notebook of one page whose program holds `actions` as they stand in the file, under the
// given count and cursor, then `buttons` and `progress` as they stand in the file.
QByteArray OneProgram(const std::string& actions, uint32_t count, uint32_t cursor,
    const std::string& buttons = std::string(4, '\0'), const std::string& progress = std::string(4, '\0'))
{
    // Encoded without programs, the one page gets a program with no actions, so once the two
    // closing counts are cut the file ends in that program's action count and cursor.
    QByteArray bytes = TNotebookFormat::Encode(SampleNotebook(1, 0), {});
    bytes.chop(8);
    // Both places are counted from the end, so they must be set before anything is appended. The
    // count is the caller's and need not agree with the actions, which is how the damage cases lie
    // about it.
    PutU32(bytes, bytes.size() - 8, count);
    PutU32(bytes, bytes.size() - 4, cursor);
    bytes.append(actions.data(), static_cast<qsizetype>(actions.size()));
    bytes.append(buttons.data(), static_cast<qsizetype>(buttons.size()));
    bytes.append(progress.data(), static_cast<qsizetype>(progress.size()));
    Reseal(bytes);
    return bytes;
}

TEST(NotebookFormatTest, EightPagesAndTheirProgramsComeBackBitForBit)
{
    // Eight pages give the sample cursors their full run, from 0 on the first page to 20, the end
    // of the 20 actions, on the last.
    const TNotebookContent notebook = SampleNotebook(8, 5);
    const std::vector<TPageProgram> programs = SamplePrograms(notebook);
    const QByteArray bytes = TNotebookFormat::Encode(notebook, programs);
    const TDecodedNotebook decoded = TNotebookFormat::Decode(bytes);
    ASSERT_EQ(decoded.Fault, TNotebookFault::None);
    ExpectSameNotebook(decoded.Content, notebook);
    EXPECT_TRUE(decoded.Programs == programs);
    // Written again, every bit is as it was: signed zeros and the last bits of places too.
    EXPECT_EQ(TNotebookFormat::Encode(decoded.Content, decoded.Programs), bytes);
}

TEST(NotebookFormatTest, EachActionIsItsKindByteThenItsOwnFields)
{
    const TNotebookContent notebook = SampleNotebook(1, 0);
    for (const TActionSample& sample : ActionSamples()) {
        SCOPED_TRACE(sample.What);
        TPageProgram program = SamplePrograms(notebook)[0];
        program.Actions = {sample.Action};
        program.Cursor = 1;
        const QByteArray bytes = TNotebookFormat::Encode(notebook, {&program, 1});
        // The tail of the file: count 1, cursor 1, the action, then 8 zero bytes for no buttons
        // and no progress. The length 8 is given because a QByteArray made from a plain literal
        // stops at the first zero byte.
        const QByteArray expected = QByteArray("\x01\0\0\0\x01\0\0\0", 8)
            + QByteArray(sample.Bytes.data(), static_cast<qsizetype>(sample.Bytes.size()))
            + QByteArray(8, '\0');
        EXPECT_EQ(bytes.right(expected.size()), expected);
        const TDecodedNotebook decoded = TNotebookFormat::Decode(bytes);
        ASSERT_EQ(decoded.Fault, TNotebookFault::None);
        EXPECT_TRUE(decoded.Programs.at(0) == program);
    }
}

TEST(NotebookFormatTest, WithoutProgramsEachPageIsWhereItsProgramStarts)
{
    const TNotebookContent notebook = SampleNotebook(3, 1);
    // No program given means one made from the page itself: the decoder returns three programs,
    // not none, each with the page's state and pixels as its start.
    const TDecodedNotebook decoded = TNotebookFormat::Decode(TNotebookFormat::Encode(notebook, {}));
    ASSERT_EQ(decoded.Fault, TNotebookFault::None);
    ExpectSameNotebook(decoded.Content, notebook);
    ASSERT_EQ(decoded.Programs.size(), 3u);
    for (size_t p = 0; p < 3; ++p) {
        SCOPED_TRACE(p);
        const TPageProgram& program = decoded.Programs[p];
        EXPECT_EQ(program.StartState, notebook.Pages[p].State);
        EXPECT_TRUE(*program.StartPixels == notebook.Pages[p].Pixels);
        EXPECT_TRUE(program.Actions.empty());
        EXPECT_EQ(program.Cursor, 0);
    }
}

TEST(NotebookFormatTest, FirstVersionFilesOpenAsBeforeWithoutPrograms)
{
    const TNotebookContent notebook = SampleNotebook(3, 2);
    const QByteArray bytes = FirstVersion(notebook);
    EXPECT_EQ(bytes.size(), TNotebookFormat::kHeaderSize + 8 + 3 * TNotebookFormat::kPageSize);
    const TDecodedNotebook decoded = TNotebookFormat::Decode(bytes);
    ASSERT_EQ(decoded.Fault, TNotebookFault::None);
    ExpectSameNotebook(decoded.Content, notebook);
    EXPECT_TRUE(decoded.Programs.empty());

    // The first version's length is still exact: a program after its pages is damage there.
    QByteArray longer = bytes + QByteArray(TNotebookFormat::kProgramHeadSize, '\0');
    // Without this the old length and checksum would refuse the file before the version's own rule
    // was reached.
    Reseal(longer);
    EXPECT_EQ(TNotebookFormat::Decode(longer).Fault, TNotebookFault::Damaged);
}

TEST(NotebookFormatTest, FieldsAreLittleEndianWhereTheLayoutSaysAndTheChecksumIsZipsCrc)
{
    // The standard check value of CRC-32 for these nine digits, which pins the polynomial, the bit
    // order and the final inversion at once.
    EXPECT_EQ(TCrc32::Of("123456789"), 0xCBF43926u);

    TNotebookContent notebook = SampleNotebook(2, 1);
    // Four different bytes show the order: 0x01020304 must be kept as 04 03 02 01. The double 1.0
    // is 3FF0000000000000, so its last two bytes in the file are F0 3F.
    notebook.Pages[0].State.Character = 0x01020304;
    notebook.Pages[0].State.X = 1.0;
    const QByteArray bytes = TNotebookFormat::Encode(notebook, {});
    EXPECT_EQ(bytes.left(8), QByteArray("OZE3DZSZ"));
    EXPECT_EQ(bytes.mid(8, 4), QByteArray("\x04\0\0\0", 4));
    // 8 for the page count and current page, two pages, two program heads, and 4 each for the
    // counts of buttons and progress. The header's own 20 bytes are not counted.
    EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.data() + 12),
        8u + 2 * TNotebookFormat::kPageSize + 2 * TNotebookFormat::kProgramHeadSize + 4 + 4);
    EXPECT_EQ(qFromLittleEndian<uint32_t>(bytes.data() + 16), TCrc32::Of(QByteArrayView(bytes).sliced(20)));
    EXPECT_EQ(bytes.mid(20, 8), QByteArray("\x02\0\0\0\x01\0\0\0", 8));
    // The first page starts after 20 bytes of header and 8 of counts. Within its 48 bytes of state
    // the character is at 4 and X at 24, and the pixels follow the state.
    const int state = 28;
    EXPECT_EQ(bytes.mid(state + 4, 4), QByteArray("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.mid(state + 24, 8), QByteArray("\0\0\0\0\0\0\xF0\x3F", 8));
    EXPECT_EQ(static_cast<uint8_t>(bytes[state + 48 + 256 * 3 + 5]), notebook.Pages[0].Pixels[256 * 3 + 5]);
    // The programs follow the pages, the first one's start as the first page was kept.
    const int program = 28 + 2 * TNotebookFormat::kPageSize;
    EXPECT_EQ(bytes.mid(program, TNotebookFormat::kPageSize), bytes.mid(state, TNotebookFormat::kPageSize));
    // A program's head is a whole page for its start, then its action count and cursor, both zero
    // here.
    EXPECT_EQ(bytes.mid(program + TNotebookFormat::kPageSize, 8), QByteArray(8, '\0'));
}

TEST(NotebookFormatTest, RefusesWhatIsNotAWholeNotebookOfThisVersion)
{
    const QByteArray good = TNotebookFormat::Encode(SampleNotebook(3, 2), {});
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> edit;
        TNotebookFault fault;
    };
    // Which fault is given matters, not just the refusal. Five bytes of the magic are not a
    // notebook, but with the magic whole a file cut short is truncated. A length of FFFFFFF0 is
    // damage although the bytes fall short of it too, and version 0 is damage where a version
    // above the current one is reported as newer.
    const Case cases[] = {
        {"empty", [](QByteArray& b) { b.clear(); }, TNotebookFault::Empty},
        {"a picture", [](QByteArray& b) { b = QByteArray("\x89PNG\r\n\x1a\n") + b.mid(8); },
            TNotebookFault::NotNotebook},
        {"magic cut short", [](QByteArray& b) { b.truncate(5); }, TNotebookFault::NotNotebook},
        {"header cut short", [](QByteArray& b) { b.truncate(19); }, TNotebookFault::Truncated},
        {"last byte missing", [](QByteArray& b) { b.chop(1); }, TNotebookFault::Truncated},
        {"cut in the middle", [](QByteArray& b) { b.truncate(b.size() / 2); }, TNotebookFault::Truncated},
        {"newer version", [](QByteArray& b) { PutU32(b, 8, TNotebookFormat::kVersion + 1); },
            TNotebookFault::NewerVersion},
        {"version 0", [](QByteArray& b) { PutU32(b, 8, 0); }, TNotebookFault::Damaged},
        {"one pixel changed", [](QByteArray& b) { b[1000] = static_cast<char>(b[1000] ^ 1); },
            TNotebookFault::Damaged},
        {"checksum changed", [](QByteArray& b) { b[16] = static_cast<char>(b[16] ^ 0x80); },
            TNotebookFault::Damaged},
        {"a byte too many", [](QByteArray& b) { b.append('\0'); }, TNotebookFault::Damaged},
        {"huge length", [](QByteArray& b) { PutU32(b, 12, 0xFFFFFFF0u); }, TNotebookFault::Damaged},
        {"no pages",
            [](QByteArray& b) {
                // Resealed so that the length and checksum agree and the page count itself is what
                // gets refused.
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
                // Four pages with four programs need more bytes than the three of each that are
                // there.
                PutU32(b, 20, 4);
                Reseal(b);
            },
            TNotebookFault::Damaged},
        {"current page past the end",
            [](QByteArray& b) {
                // Pages are numbered from 0, so with three of them 2 is the last.
                PutU32(b, 24, 3);
                Reseal(b);
            },
            TNotebookFault::Damaged},
        {"a page without its program",
            [](QByteArray& b) {
                b.chop(TNotebookFormat::kProgramHeadSize);
                Reseal(b);
            },
            TNotebookFault::Damaged},
        {"payload too short for counts",
            [](QByteArray& b) {
                // Leaves the header and the page count; the four bytes of the current page are
                // gone.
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
        // A refused file leaves no pages behind, so a caller can't show a half-read notebook.
        EXPECT_TRUE(decoded.Content.Pages.empty());
    }
}

// Every program this program could not have written, each alone in an otherwise whole file.
TEST(NotebookFormatTest, RefusesADamagedProgram)
{
    using namespace std::string_literals;
    // The control: fill (07) and forward 100 (01 64 00 00 00) with the cursor between them. It
    // shows that OneProgram builds a file that opens, so the refusals below come from the bytes
    // each case puts in.
    ASSERT_EQ(TNotebookFormat::Decode(OneProgram("\x07\x01\x64\0\0\0"s, 2, 1)).Fault, TNotebookFault::None);
    // Doubles as they lie in the file, lowest byte first: 7FF8000000000000 is a NaN and, on the
    // next line, FFF0000000000000 is minus infinity.
    const std::string nan = "\0\0\0\0\0\0\xF8\x7F"s;
    const std::string inf = "\0\0\0\0\0\0\xF0\xFF"s;
    const std::string zero(8, '\0');
    struct Case {
        const char* what;
        std::string actions;
        uint32_t count;
        uint32_t cursor;
    };
    // Forward 101 is refused while the 100 above is taken, and pen widths 0 and 9 lie on either
    // side of the range. Shown 256 is 00 01 00 00, which would pass as 0 if only the low byte were
    // looked at. In the last case the actions are all present and well formed, so only the limit
    // on their number can refuse them.
    const Case cases[] = {
        {"kind 0", "\0"s, 1, 0},
        {"kind past the last", "\x15"s, 1, 0},
        {"kind 255", "\xFF\0\0\0\0"s, 1, 0},
        {"forward 101", "\x01\x65\0\0\0"s, 1, 0},
        {"backward -1", "\x02\xFF\xFF\xFF\xFF"s, 1, 0},
        {"right 91", "\x03\x5B\0\0\0"s, 1, 0},
        {"pen colour 16", "\x0A\x10\0\0\0"s, 1, 0},
        {"pen width 0", "\x0B\0\0\0\0"s, 1, 0},
        {"pen width 9", "\x0B\x09\0\0\0"s, 1, 0},
        {"background -1", "\x0C\xFF\xFF\xFF\xFF"s, 1, 0},
        {"pen 2", "\x0D\x02\0\0\0"s, 1, 0},
        {"shown 256", "\x0E\0\x01\0\0"s, 1, 0},
        {"character 4", "\x0F\x04\0\0\0"s, 1, 0},
        {"screen colour 16", "\x13\x10\0\0\0"s, 1, 0},
        {"pen dialog mode 3", "\x11\x03\0\0\0\x01\0\0\0\x02\0\0\0\x0C\0\0\0"s, 1, 0},
        {"pen dialog width 0", "\x11\0\0\0\0\x01\0\0\0\0\0\0\0\x0C\0\0\0"s, 1, 0},
        {"turtle dialog at NaN", "\x12"s + nan + zero + zero, 1, 0},
        {"turtle dialog facing -inf", "\x12"s + zero + zero + inf, 1, 0},
        {"a value cut short", "\x01\x64\0"s, 1, 0},
        {"a picture cut short", "\x10"s + std::string(1000, '\0'), 1, 0},
        {"cursor past the count", "\x07"s, 1, 2},
        {"count past the actions", "\x07"s, 2, 0},
        {"count of FFFFFFFF", "\x07"s, 0xFFFFFFFFu, 0},
        {"bytes after the last action", "\x07\x07"s, 1, 0},
        {"more actions than a page may have", std::string(TNotebookFormat::kMaxActions + 1, '\x07'),
            TNotebookFormat::kMaxActions + 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TDecodedNotebook decoded = TNotebookFormat::Decode(OneProgram(c.actions, c.count, c.cursor));
        EXPECT_EQ(decoded.Fault, TNotebookFault::Damaged);
        EXPECT_TRUE(decoded.Content.Pages.empty());
        EXPECT_TRUE(decoded.Programs.empty());
    }
}

TEST(NotebookFormatTest, ButtonsComeBackAndSecondVersionFilesOpenWithout)
{
    const TNotebookContent notebook = SampleNotebook(2, 1);
    const std::vector<TPageProgram> programs = SamplePrograms(notebook);
    TOwnButtons buttons;
    const TAction forward(TActionKind::Forward, 30);
    ASSERT_FALSE(buttons.Make("dom", 2, std::vector<TAction>{forward, TAction(TActionKind::Right, 90)}));
    // Five characters but eight UTF-8 bytes. The eight-letter domekdom is refused in the next
    // test, so the limit on a name counts characters, not bytes.
    ASSERT_FALSE(buttons.Make(QString::fromUtf8("Żółw2"), 5, std::vector<TAction>{forward}));
    const QByteArray bytes = TNotebookFormat::Encode(notebook, programs, buttons.Buttons());
    const TDecodedNotebook decoded = TNotebookFormat::Decode(bytes);
    ASSERT_EQ(decoded.Fault, TNotebookFault::None);
    EXPECT_TRUE(decoded.Programs == programs);
    EXPECT_TRUE(decoded.Buttons == buttons.Buttons());
    EXPECT_EQ(TNotebookFormat::Encode(decoded.Content, decoded.Programs, decoded.Buttons), bytes);

    // The second version: programs without own buttons' lines, and no buttons after them.
    std::vector<TPageProgram> older = programs;
    for (TPageProgram& program : older) {
        std::erase_if(program.Actions, [](const TAction& a) { return a.Kind == TActionKind::OwnButton; });
        // Taking lines out can leave the cursor past the last action, which Decode refuses, so it
        // is held to the new length. With two pages the cursors are 0 and 2 and stay as they are.
        program.Cursor = std::min(program.Cursor, static_cast<int>(program.Actions.size()));
    }
    const TDecodedNotebook second = TNotebookFormat::Decode(SecondVersion(notebook, older));
    ASSERT_EQ(second.Fault, TNotebookFault::None);
    EXPECT_TRUE(second.Programs == older);
    EXPECT_TRUE(second.Buttons.empty());
    // An own button's line is damage in a file of the second version.
    EXPECT_EQ(TNotebookFormat::Decode(SecondVersion(notebook, programs)).Fault, TNotebookFault::Damaged);
}

// Every own button this program could not have written, each alone in an otherwise whole file:
// as a line of the program, or as one of the buttons after the programs.
TEST(NotebookFormatTest, RefusesADamagedButton)
{
    using namespace std::string_literals;
    // The bytes of one own button: kind 14h, four for the picture, one for the name's length, the
    // name, then the body with its count already in front. Nothing is checked here, so bad parts
    // go in as given.
    const auto line = [](const std::string& picture, const std::string& name, const std::string& body) {
        return "\x14"s + picture + static_cast<char>(name.size()) + name + body;
    };
    const std::string two = "\x02\0\0\0"s;
    const std::string forward = "\x01\x0A\0\0\0"s;
    const std::string body = "\x01\0\0\0"s + forward;
    const std::string good = line(two, "dom", body);
    // The count is passed apart from the lines, so the two can disagree.
    const auto buttons = [](uint32_t count, const std::string& lines) {
        std::string bytes(4, '\0');
        qToLittleEndian(count, bytes.data());
        return bytes + lines;
    };
    // The control again, with the same button both as a line of the program and in the list after
    // it.
    ASSERT_EQ(TNotebookFormat::Decode(OneProgram(good, 1, 1, buttons(1, good))).Fault, TNotebookFault::None);
    struct Case {
        const char* what;
        std::string button;
    };
    // The body that is too long has the count E9 03 00 00, or 1001, and all its actions are
    // present, so it is refused for its length and not for missing bytes. A button within a body
    // is refused however whole it is: buttons do not nest. The name cut short promises five bytes
    // and has two, so reading it runs into the counts that follow.
    const Case cases[] = {
        {"picture 6", line("\x06\0\0\0"s, "dom", body)},
        {"picture -1", line("\xFF\xFF\xFF\xFF"s, "dom", body)},
        {"no name", line(two, "", body)},
        {"a name too long", line(two, "domekdom", body)},
        {"a name with a space", line(two, "a b", body)},
        {"a name not UTF-8", line(two, "d\xFFm", body)},
        {"an empty body", line(two, "dom", "\0\0\0\0"s)},
        {"a body too long", line(two, "dom", "\xE9\x03\0\0"s + std::string(1001, '\x07'))},
        {"a button in a body", line(two, "dom", "\x01\0\0\0"s + good)},
        {"a bad line in a body", line(two, "dom", "\x01\0\0\0\x01\x65\0\0\0"s)},
        {"a body count past the bytes", line(two, "dom", "\x05\0\0\0"s + forward)},
        {"cut in the name", "\x14"s + two + "\x05" + "do"},
        {"cut in the head", "\x14\x02\0"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // First as a line of the program, then in the list behind an empty program: both places
        // must keep the same rules.
        EXPECT_EQ(TNotebookFormat::Decode(OneProgram(c.button, 1, 1)).Fault, TNotebookFault::Damaged);
        EXPECT_EQ(TNotebookFormat::Decode(OneProgram("", 0, 0, buttons(1, c.button))).Fault,
            TNotebookFault::Damaged);
    }
    // Whole in itself, but its name differs from dom only in case, and that counts as the same
    // name.
    const std::string other = line(two, "DOM", body);
    // Here each entry is a whole list with its count. With no count, the four zero bytes of the
    // progress are read as the count of buttons, and nothing is left for the progress count.
    const Case lists[] = {
        {"two buttons of one name", buttons(2, good + other)},
        {"nine buttons", buttons(9, std::string())},
        {"a count past the buttons", buttons(2, good)},
        {"no count", ""},
        {"a command where a button stands", buttons(1, forward)},
    };
    for (const Case& c : lists) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TNotebookFormat::Decode(OneProgram("", 0, 0, c.button)).Fault, TNotebookFault::Damaged);
    }
}

TEST(NotebookFormatTest, ProgressComesBackAndThirdVersionFilesOpenWithout)
{
    const TNotebookContent notebook = SampleNotebook(2, 0);
    const std::vector<TPageProgram> programs = SamplePrograms(notebook);
    TOwnButtons buttons;
    ASSERT_FALSE(buttons.Make("dom", 2, std::vector<TAction>{TAction(TActionKind::Forward, 30)}));
    const std::vector<TChallengeProgress> progress{
        {QString::fromUtf8("Żółwi kwadrat"), 3, 2, 75}, {QStringLiteral("Linia"), 0, 1, 4}};
    const QByteArray bytes = TNotebookFormat::Encode(notebook, programs, buttons.Buttons(), progress);
    // Last in the file: the count, then each title with its length before it, stars, tries and
    // seconds.
    using namespace std::string_literals;
    // A title's length is in bytes: Żółwi kwadrat has 13 characters, three of them two bytes long,
    // so 16 or 10h. Then come 3 stars in one byte, and 2 tries and 75 (4Bh) seconds in four bytes
    // each.
    const std::string tail = "\x02\0\0\0"s + "\x10" + "Żółwi kwadrat" + "\x03\x02\0\0\0\x4B\0\0\0"s + "\x05"
        + "Linia" + "\0\x01\0\0\0\x04\0\0\0"s;
    EXPECT_EQ(bytes.right(static_cast<qsizetype>(tail.size())), QByteArray::fromStdString(tail));
    const TDecodedNotebook decoded = TNotebookFormat::Decode(bytes);
    ASSERT_EQ(decoded.Fault, TNotebookFault::None);
    EXPECT_EQ(decoded.Progress, progress);
    EXPECT_TRUE(decoded.Buttons == buttons.Buttons());
    EXPECT_EQ(
        TNotebookFormat::Encode(decoded.Content, decoded.Programs, decoded.Buttons, decoded.Progress), bytes);

    const TDecodedNotebook third
        = TNotebookFormat::Decode(ThirdVersion(notebook, programs, buttons.Buttons()));
    ASSERT_EQ(third.Fault, TNotebookFault::None);
    EXPECT_TRUE(third.Buttons == buttons.Buttons());
    EXPECT_TRUE(third.Progress.empty());
}

// Every progress record this program could not have written, each alone in an otherwise whole
// file.
TEST(NotebookFormatTest, RefusesDamagedProgress)
{
    using namespace std::string_literals;
    const auto u32 = [](uint32_t value) {
        std::string bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    // The values are written as they come, so a case can break one limit and keep the rest. Stars
    // take one byte, tries and seconds four each.
    const auto record = [&](const std::string& title, char stars, uint32_t tries, uint32_t seconds) {
        return static_cast<char>(title.size()) + title + stars + u32(tries) + u32(seconds);
    };
    const std::string good = record("Kwadrat", 3, 1, 60);
    const auto progress = [&](uint32_t count, const std::string& records) { return u32(count) + records; };
    ASSERT_EQ(
        TNotebookFormat::Decode(OneProgram("", 0, 0, u32(0), progress(1, good))).Fault, TNotebookFault::None);
    struct Case {
        const char* what;
        std::string progress;
    };
    // A record stands for at least one try, so zero tries are damage even with no stars. Three
    // stars pass in the control above and four do not. The title of two lines is valid UTF-8 and
    // short enough, so it is the line break that is refused.
    const Case cases[] = {
        {"no count", ""},
        {"a count past the records", progress(2, good)},
        {"a count of FFFFFFFF", progress(0xFFFFFFFFu, good)},
        {"more records than a notebook keeps",
            progress(TProgressBook::kMaxChallenges + 1,
                [&] {
                    std::string all;
                    // Runs one past the limit, with a different title each time, so that the
                    // number of records is refused and not a repeated title.
                    for (int i = 0; i <= TProgressBook::kMaxChallenges; ++i)
                        all += record(std::to_string(i), 0, 1, 0);
                    return all;
                }())},
        {"two records of one title", progress(2, good + good)},
        {"no title", progress(1, record("", 0, 1, 0))},
        {"a title past its limit",
            progress(1, record(std::string(TProgressBook::kMaxTitleBytes + 1, 'a'), 0, 1, 0))},
        {"a title not UTF-8",
            progress(1,
                record("Kw\xFF"
                       "drat",
                    0, 1, 0))},
        {"a title of two lines", progress(1, record("Kwa\ndrat", 0, 1, 0))},
        {"four stars", progress(1, record("Kwadrat", 4, 1, 0))},
        {"no try", progress(1, record("Kwadrat", 0, 0, 0))},
        {"tries past the limit", progress(1, record("Kwadrat", 0, TProgressBook::kMaxTries + 1, 0))},
        {"seconds past the limit", progress(1, record("Kwadrat", 0, 1, 0xFFFFFFFFu))},
        {"cut in the title", progress(1, "\x07Kwa"s)},
        {"cut in the counts", progress(1, good.substr(0, good.size() - 1))},
        {"bytes after the last record", progress(1, good + "\0"s)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TDecodedNotebook decoded = TNotebookFormat::Decode(OneProgram("", 0, 0, u32(0), c.progress));
        EXPECT_EQ(decoded.Fault, TNotebookFault::Damaged);
        EXPECT_TRUE(decoded.Content.Pages.empty());
    }
}

// What could not be read back is not written: the caller gets no bytes and says so.
TEST(NotebookFormatTest, WritesNothingPastTheLimits)
{
    const TNotebookContent notebook = SampleNotebook(1, 0);
    TPageProgram program = SamplePrograms(notebook)[0];
    TAction fill;
    fill.Kind = TActionKind::Fill;
    // A fill is one byte in the file, so kMaxActions of them stay within the file size and only
    // their count is tested.
    program.Actions.assign(TNotebookFormat::kMaxActions, fill);
    const QByteArray most = TNotebookFormat::Encode(notebook, {&program, 1});
    EXPECT_EQ(TNotebookFormat::Decode(most).Fault, TNotebookFault::None);
    // One action more and Encode gives an empty array, which a caller must check for before
    // writing.
    program.Actions.push_back(fill);
    EXPECT_TRUE(TNotebookFormat::Encode(notebook, {&program, 1}).isEmpty());

    TAction picture;
    picture.Kind = TActionKind::Picture;
    picture.Picture = SamplePicture();
    // Each picture takes kPixelCount bytes and one for its kind. The pixels alone come to within
    // one picture of kMaxFileSize, and the page and the program's start, with pixels of their own,
    // carry the total past it.
    program.Actions.assign(TNotebookFormat::kMaxFileSize / TSheet::kPixelCount, picture);
    EXPECT_TRUE(TNotebookFormat::Encode(notebook, {&program, 1}).isEmpty());
}

TEST(NotebookFormatTest, PreviewReadsPageCountAndFirstPageFromTheHeadOfEitherVersion)
{
    const TNotebookContent notebook = SampleNotebook(6, 4);
    const QByteArray files[] = {
        TNotebookFormat::Encode(notebook, SamplePrograms(notebook)),
        FirstVersion(notebook),
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes[8]);
        // Only the first kPreviewSize bytes are given, so the payload can't be checked against its
        // checksum here: a preview says nothing about the rest of the file.
        const auto preview
            = TNotebookFormat::Preview(QByteArrayView(bytes).first(TNotebookFormat::kPreviewSize));
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->PageCount, 6);
        EXPECT_TRUE(preview->FirstPage.Pixels == notebook.Pages[0].Pixels);
        EXPECT_EQ(preview->FirstPage.State, notebook.Pages[0].State);
        // One byte less gives no preview rather than a partial one.
        EXPECT_FALSE(
            TNotebookFormat::Preview(QByteArrayView(bytes).first(TNotebookFormat::kPreviewSize - 1)));
    }

    QByteArray other = files[0];
    other[0] = 'X';
    EXPECT_FALSE(TNotebookFormat::Preview(other));
    QByteArray newer = files[0];
    // The version lies outside the checksum, so the newer number is the only thing wrong with this
    // file.
    PutU32(newer, 8, TNotebookFormat::kVersion + 1);
    EXPECT_FALSE(TNotebookFormat::Preview(newer));
}

}  // namespace
