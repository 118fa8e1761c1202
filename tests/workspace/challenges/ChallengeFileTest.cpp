/*
 * Puts the challenge file format through its round trip, its byte layout, its refusals and its way
 * to the disk. TFileBuilder assembles a file independently of the writer, so one well-formed
 * default serves twice: as the bytes Write must produce, and as the good file that each bad case
 * spoils in one place before Read gets it. Refusals are checked both by the Polish message and by
 * a fragment of the reason. The disk test then saves, loads and tries a save that must fail, in a
 * temporary folder of its own.
 */
#include "workspace/challenges/ChallengeFile.h"
#include "workspace/challenges/BuiltInChallenges.h"
#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/NotebookRecords.h"
#include "workspace/sheet/Sheet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// Low byte first whatever the machine's own order: each turn shifts the next eight bits down and
// the cast keeps just those. 100 gives 64 00 00 00 in hex, and 1000 gives e8 03 00 00.
std::string Le32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// Text lengths take two bytes, low byte first: 300 is 0x012c and comes out as 2c 01.
std::string Le16(uint16_t value)
{
    return {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
}

// Only a view of the string's bytes, with no copy made, so the string must outlive the span and
// whatever reads through it.
std::span<const uint8_t> Span(const std::string& bytes)
{
    return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
}

// A challenge file byte by byte as docs/challenge-format.md lays it out; the header's length and
// checksum fit the payload unless a case sets them otherwise, so only the case's own edit can be
// refused.
struct TFileBuilder {
    // Eight bytes, followed by version, payload length and checksum of four bytes each: the header
    // takes 20 bytes.
    std::string Magic = "OZE3DZAD";
    uint32_t Version = 1;
    std::string Title = "Linia";
    // Lengths count UTF-8 bytes and not letters: these 21 characters take 23 bytes, because ą and
    // ę need two each.
    std::string Goal = "Narysuj prostą linię.";
    std::string Note;
    TurtleState Start;
    // Left empty, the count follows Actions, so a case that swaps the actions still has a matching
    // count; setting it makes the two disagree on purpose.
    std::optional<uint32_t> Count;  // when not the actions'
    // One forward of 100 in five bytes: the kind 01, then the value 64 00 00 00. The s suffix
    // makes a std::string that keeps zero bytes, which a plain literal would end at.
    std::vector<std::string> Actions{"\x01"s + Le32(100)};
    std::optional<uint32_t> Checksum;
    std::string After;  // past the payload the header counts
    // Applied last, after length and checksum are worked out, so the header still describes the
    // whole file. It must not exceed the file's size, as the subtraction in Bytes() is unsigned.
    size_t Cut = 0;  // bytes cut off the end

    std::string Bytes() const
    {
        // The start state goes through the notebook's own record writer, so the two formats share
        // one layout for it and the builder need not repeat its fields.
        std::vector<uint8_t> start;
        files::LittleEndianWriter out(start);
        TNotebookRecords::WriteState(out, Start);
        // The order is fixed: title, goal and note, each after its length, then the start state,
        // the action count and the actions. Nothing marks where a field begins, so a reader finds
        // each one only by having read those before it.
        std::string payload = Le16(static_cast<uint16_t>(Title.size())) + Title
            + Le16(static_cast<uint16_t>(Goal.size())) + Goal + Le16(static_cast<uint16_t>(Note.size()))
            + Note + std::string(start.begin(), start.end())
            + Le32(Count.value_or(static_cast<uint32_t>(Actions.size())));
        for (const std::string& action : Actions)
            payload += action;
        // Length and checksum cover the payload alone. After is left out of both, so a stray byte
        // there leaves the header correct and can only be caught as surplus.
        std::string file = Magic + Le32(Version) + Le32(static_cast<uint32_t>(payload.size()))
            + Le32(Checksum.value_or(TCrc32::Of(QByteArrayView(payload.data(), payload.size())))) + payload
            + After;
        file.resize(file.size() - Cut);
        return file;
    }
};

TEST(ChallengeFileTest, EveryBuiltInComesBackAsItWasWritten)
{
    for (const TChallenge& challenge : BuiltInChallenges()) {
        SCOPED_TRACE(challenge.Title.toStdString());
        const std::vector<uint8_t> bytes = TChallengeFile::Write(challenge);
        // Write answers failure with an empty result, so this has to be settled before the bytes
        // are read back.
        ASSERT_FALSE(bytes.empty());
        const files::Result<TChallenge> read = TChallengeFile::Read(bytes);
        ASSERT_TRUE(read) << read.refusal().reason.toStdString();
        EXPECT_EQ(*read, challenge);
        // Writing the challenge just read must give the same bytes again, which also catches a
        // difference that operator== might not look at.
        EXPECT_EQ(TChallengeFile::Write(*read), bytes);
    }
}

// The builder's defaults and this challenge describe the same thing: same title and goal, no note,
// a default start and one forward of 100. Reading and writing could agree on a wrong layout and
// still pass the round trip; comparing with bytes built separately rules that out.
TEST(ChallengeFileTest, WriteLaysTheFileOutAsDocumented)
{
    const TFileBuilder builder;
    TChallenge challenge;
    challenge.Title = QString::fromUtf8("Linia");
    challenge.Goal = QString::fromUtf8("Narysuj prostą linię.");
    challenge.Target = {{TActionKind::Forward, 100}};
    const std::vector<uint8_t> written = TChallengeFile::Write(challenge);
    EXPECT_EQ(std::string(written.begin(), written.end()), builder.Bytes());
}

TEST(ChallengeFileTest, AChallengeItCouldNotReadBackIsNotWritten)
{
    TChallenge tooLong = BuiltInChallenges().front();
    // One-byte letters, so the character count is the byte count and the title is exactly one byte
    // over.
    tooLong.Title = QString(TChallenge::kMaxTitleBytes + 1, 'a');
    EXPECT_TRUE(TChallengeFile::Write(tooLong).empty());

    // Valid, yet past the file's size: 200 background pictures of 64 KiB.
    TChallenge pictures = BuiltInChallenges().front();
    TAction picture(TActionKind::Picture);
    picture.Picture = std::make_shared<const std::vector<uint8_t>>(TSheet::kPixelCount, uint8_t{3});
    // The pixels alone come to 200 × 65536 = 13107200 bytes, or 12.5 MiB.
    pictures.Target.assign(200, picture);
    // Shows that no single limit of the challenge is broken, so the empty result below can only
    // come from the size of the whole file.
    ASSERT_TRUE(pictures.Valid());
    EXPECT_TRUE(TChallengeFile::Write(pictures).empty());
}

TEST(ChallengeFileTest, BadFilesAreRefusedWithTheirReason)
{
    const QString damaged = QString::fromUtf8("Plik zadania jest uszkodzony i nie można go otworzyć.");
    const QString truncated
        = QString::fromUtf8("Plik zadania jest niepełny (został ucięty) i nie można go otworzyć.");
    // Each edit changes a fresh builder; message is compared whole, reason only as a fragment, so
    // the rest of its wording may vary.
    struct Case {
        const char* what;
        std::function<void(TFileBuilder&)> edit;
        QString message;
        const char* reason;
    };
    const std::string forward = "\x01"s + Le32(100);
    // Counts, lengths and checksum adapt to an edit, which lets a case reach the check it names:
    // the overlong title, for one, arrives with a correct length and checksum. The cut header
    // keeps 12 bytes, magic and version, of the 20 it needs; Cut is still 0 while that size is
    // being taken, so Bytes() gives the full length.
    const Case cases[] = {
        {"a notebook's magic", [](TFileBuilder& b) { b.Magic = "OZE3DZSZ"; },
            QString::fromUtf8("Ten plik nie jest zadaniem programu OZE 3D i nie można go otworzyć."),
            "not a challenge"},
        {"the header cut short", [](TFileBuilder& b) { b.Cut = b.Bytes().size() - 12; }, truncated, "header"},
        {"the last byte cut off", [](TFileBuilder& b) { b.Cut = 1; }, truncated, "payload cut short"},
        {"a future version", [](TFileBuilder& b) { b.Version = 2; },
            QString::fromUtf8(
                "Zadanie zostało zapisane przez nowszą wersję programu i nie można go otworzyć."),
            "newer"},
        {"version 0", [](TFileBuilder& b) { b.Version = 0; }, damaged, "version 0"},
        {"a wrong checksum", [](TFileBuilder& b) { b.Checksum = 12345; }, damaged, "checksum"},
        {"a byte past the payload", [](TFileBuilder& b) { b.After = "x"; }, damaged, "after the payload"},
        {"a title a byte too long",
            [](TFileBuilder& b) { b.Title = std::string(TChallenge::kMaxTitleBytes + 1, 'a'); }, damaged,
            "text"},
        {"a goal that is not UTF-8", [](TFileBuilder& b) { b.Goal = "\xc5"; }, damaged, "text"},
        {"no goal", [](TFileBuilder& b) { b.Goal.clear(); }, damaged, "out of range"},
        {"a start colour past the palette", [](TFileBuilder& b) { b.Start.ColorIndex = 16; }, damaged,
            "out of range"},
        {"a forward past its slider", [&](TFileBuilder& b) { b.Actions = {"\x01"s + Le32(101)}; }, damaged,
            "an action"},
        {"a kind no action has", [](TFileBuilder& b) { b.Actions = {"\x15"s}; }, damaged, "an action"},
        {"an own button named against the rule",
            [](TFileBuilder& b) { b.Actions = {"\x14"s + Le32(0) + "\x02" + "a " + Le32(1) + "\x07"}; },
            damaged, "an action"},
        {"an action cut inside its fields", [](TFileBuilder& b) { b.Actions = {"\x03\x5a\0"s}; }, damaged,
            "an action"},
        {"no actions", [](TFileBuilder& b) { b.Actions.clear(); }, damaged, "no target"},
        {"one action past the limit",
            [&](TFileBuilder& b) { b.Actions.assign(TChallenge::kMaxActions + 1, forward); }, damaged,
            "too many actions"},
        {"a count past the bytes", [](TFileBuilder& b) { b.Count = 1000; }, damaged, "more actions counted"},
        {"an action past the count",
            [&](TFileBuilder& b) {
                // Two actions under a count of one: the first is read, and the second's five bytes
                // are left over inside a payload whose length and checksum are right.
                b.Count = 1, b.Actions = {forward, forward};
            },
            damaged, "after the last action"},
    };
    // The unedited builder must be accepted first; otherwise the cases below could all be refused
    // for some fault they share.
    ASSERT_TRUE(TChallengeFile::Read(Span(TFileBuilder().Bytes())));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFileBuilder builder;
        c.edit(builder);
        // Kept in a variable because Span only points into it.
        const std::string bytes = builder.Bytes();
        const files::Result<TChallenge> read = TChallengeFile::Read(Span(bytes));
        ASSERT_FALSE(read);
        EXPECT_EQ(read.refusal().message, c.message);
        EXPECT_TRUE(read.refusal().reason.contains(QString::fromUtf8(c.reason)))
            << read.refusal().reason.toStdString();
    }
    // No bytes at all gets a message of its own, apart from the one for a truncated file.
    const files::Result<TChallenge> empty = TChallengeFile::Read({});
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.refusal().message, QString::fromUtf8("Plik zadania jest pusty i nie można go otworzyć."));
}

TEST(ChallengeFileTest, SavedAndLoadedThroughTheDiskAndARefusedSaveKeepsTheLastFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder zadania does not exist yet in the fresh temporary directory, so a successful save
    // also shows that Save creates it.
    const QString path = dir.filePath(QString::fromUtf8("zadania/gwiazda") + TChallengeFile::kSuffix);
    const TChallenge& star = BuiltInChallenges()[11];
    ASSERT_TRUE(TChallengeFile::Save(path, star));
    const files::Result<TChallenge> loaded = TChallengeFile::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, star);

    TChallenge broken = star;
    // A challenge without a target is not valid, so Save must turn it down.
    broken.Target.clear();
    const files::Result<void> refused = TChallengeFile::Save(path, broken);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.refusal().message.startsWith(QString::fromUtf8("Nie można zapisać zadania")));
    // The earlier challenge is still there in full: a refused save may not touch or empty the file
    // already at that path.
    EXPECT_EQ(*TChallengeFile::Load(path), star);
    // Hidden files are counted too, so a temporary file left behind by either save would make this
    // two.
    EXPECT_EQ(QDir(dir.filePath("zadania")).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A file that does not exist and a path that is a folder: both must come back as a refusal
    // with something to tell the user.
    for (const QString& missing : {dir.filePath("brak.zadanie"), dir.path()}) {
        const files::Result<TChallenge> none = TChallengeFile::Load(missing);
        ASSERT_FALSE(none);
        EXPECT_FALSE(none.refusal().message.isEmpty());
    }
}

}  // namespace
