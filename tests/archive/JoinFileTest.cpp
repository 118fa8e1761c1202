#include "LogCapture.h"
#include "RawArchive.h"

#include "archive/JoinFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

class JoinFileTest : public ::testing::Test {
protected:
    std::string path
        = (std::filesystem::temp_directory_path() / ("joinfile-" + std::to_string(::getpid()) + ".jx"))
              .string();

    void TearDown() override { std::filesystem::remove(path); }

    void write(const RawArchive& archive) const { archive.writeTo(path); }

    // Header "ANI", then entries pointing into a data block laid right after the directory.
    static RawArchive withEntries(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        RawArchive a;
        a.raw(std::string("ANI\0", 4)).i32(static_cast<int32_t>(entries.size()));
        int32_t offset = 8 + 24 * static_cast<int32_t>(entries.size());
        for (const auto& [name, data] : entries) {
            a.entry(name, offset, static_cast<int32_t>(data.size()));
            offset += static_cast<int32_t>(data.size());
        }
        for (const auto& entry : entries)
            a.raw(entry.second);
        return a;
    }

    std::string readText(TJoinFile& reader, const std::string& name, bool* ok = nullptr) const
    {
        std::unique_ptr<uint8_t[]> data;
        int32_t size = -1;
        const bool result = static_cast<bool>(reader.Read(name, data, size));
        if (ok)
            *ok = result;
        return result ? std::string(reinterpret_cast<const char*>(data.get()), static_cast<size_t>(size))
                      : "";
    }
};

TEST_F(JoinFileTest, MagicComparesThreeCaseSensitiveCharacters)
{
    struct Case {
        std::string fileMagic;
        const char* expected;
        bool opens;
    };
    const Case cases[] = {
        {std::string("ANI\0", 4), "ANI", true},
        {"ANIx", "ANI", true},  // the fourth byte is never looked at
        {"anix", "ANI", false},  // case-sensitive
        {"ANXx", "ANI", false},
        {"ANIx", "ANIMATION", true},  // a longer magic argument is cut to three
        {std::string("AN\0\0", 4), "AN", true},
        {std::string("AN\0\0", 4), "ANI", false},
    };
    for (const Case& c : cases) {
        RawArchive a;
        a.raw(c.fileMagic).i32(0);
        write(a);
        TJoinFile reader(c.expected);
        EXPECT_EQ(static_cast<bool>(reader.Open(path)), c.opens) << c.fileMagic << " against " << c.expected;
    }
}

TEST_F(JoinFileTest, MalformedHeadersFailWithoutAllocating)
{
    const std::vector<std::pair<const char*, RawArchive>> cases = {
        {"empty file", RawArchive{}},
        {"truncated header", RawArchive{}.raw("ANI")},
        {"no count", RawArchive{}.raw(std::string("ANI\0", 4))},
        {"negative count", RawArchive{}.raw(std::string("ANI\0", 4)).i32(-1)},
        {"absurd count", RawArchive{}.raw(std::string("ANI\0", 4)).i32(0x7FFFFFFF)},
        {"directory shorter than count",
            RawArchive{}.raw(std::string("ANI\0", 4)).i32(2).entry("01B", 56, 0)},
    };
    for (const auto& [what, archive] : cases) {
        write(archive);
        TJoinFile reader("ANI");
        EXPECT_FALSE(reader.Open(path)) << what;
        EXPECT_EQ(reader.EntryCount(), 0) << what;
    }
}

TEST_F(JoinFileTest, EmptyArchiveOpensAndFindsNothing)
{
    write(withEntries({}));
    TJoinFile reader("ANI");
    ASSERT_TRUE(reader.Open(path));
    bool ok = true;
    readText(reader, "01B", &ok);
    EXPECT_FALSE(ok);
}

TEST_F(JoinFileTest, LookupFoldsCaseAndTakesTheFirstMatch)
{
    write(withEntries({{"01b", "lower"}, {"02B", "upper"}, {"02b", "shadowed"}, {"03C", ""}}));
    TJoinFile reader("ANI");
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.EntryCount(), 4);

    EXPECT_EQ(readText(reader, "01B"), "lower");
    EXPECT_EQ(readText(reader, "01b"), "lower");
    EXPECT_EQ(readText(reader, "02b"), "upper");
    EXPECT_EQ(readText(reader, "02B"), "upper");

    std::unique_ptr<uint8_t[]> data;
    int32_t size = -1;
    EXPECT_TRUE(reader.Read("03c", data, size));
    EXPECT_EQ(size, 0);
    EXPECT_NE(data, nullptr);  // a size of 0 still yields a block

    bool ok = true;
    readText(reader, "04A", &ok);
    EXPECT_FALSE(ok);
}

TEST_F(JoinFileTest, NonAsciiNamesFollowTheFoldingRules)
{
    // Stored lower-case accented names are found by an upper-case key; stored upper-case
    // accented names are never found, because stored names are lowered on A-Z only.
    write(withEntries({{"źb", "lower accent"}, {"ŻB", "upper accent"}}));
    TJoinFile reader("ANI");
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(readText(reader, "ŹB"), "lower accent");
    bool ok = true;
    readText(reader, "żb", &ok);
    EXPECT_FALSE(ok);
}

TEST_F(JoinFileTest, BadEntriesReadAsFalse)
{
    RawArchive a;
    a.raw(std::string("ANI\0", 4)).i32(7);
    const int32_t data = 8 + 24 * 7;
    a.entry("NEG", -1, 4);
    a.entry("PAST", data, 8);  // 4 bytes exist, 8 claimed
    a.entry("HUGE", data, 0x7FFFFFF0);  // more than the whole file
    a.entry("NEGSIZE", data, -5);
    a.entry("WRAP", 0x7FFFFFF0, 0x20);  // offset + size wraps past 2^31
    a.entry("ALLONES", data, -1);  // a size of FFFFFFFF hex
    a.raw(std::string(16, 'N')).i32(data).i32(4);  // a name field without a NUL
    a.raw("data");
    write(a);

    TJoinFile reader("ANI");
    ASSERT_TRUE(reader.Open(path));
    for (const char* name : {"NEG", "HUGE", "NEGSIZE", "ALLONES", "NNNNNNNNNNNNNNNN", "NNNNNNNNNNNNNNN"}) {
        std::unique_ptr<uint8_t[]> buffer;
        int32_t size = 0;
        EXPECT_FALSE(reader.Read(name, buffer, size)) << name;
        EXPECT_EQ(buffer, nullptr) << name;
    }

    // Data past the end: the size is reported and the buffer handed over, but the read fails.
    std::unique_ptr<uint8_t[]> buffer;
    int32_t size = 0;
    EXPECT_FALSE(reader.Read("PAST", buffer, size));
    EXPECT_EQ(size, 8);
    EXPECT_NE(buffer, nullptr);
    buffer.reset();
    EXPECT_FALSE(reader.Read("WRAP", buffer, size));
}

TEST_F(JoinFileTest, MissingFileKeepsTheLoadedDirectory)
{
    write(withEntries({{"01B", "walk"}}));
    TJoinFile reader("ANI");
    ASSERT_TRUE(reader.Open(path));
    EXPECT_FALSE(reader.Open(path + ".missing"));
    EXPECT_EQ(reader.EntryCount(), 1);
    // Reads now go to the last name given, which is gone.
    bool ok = true;
    readText(reader, "01B", &ok);
    EXPECT_FALSE(ok);

    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(readText(reader, "01B"), "walk");
    reader.Close();
    EXPECT_EQ(reader.EntryCount(), 0);
    readText(reader, "01B", &ok);
    EXPECT_FALSE(ok);
}

// A named pipe in the archive's place would hold the program in open() for ever.
TEST_F(JoinFileTest, OnlyRegularFilesAreReadAndNothingWaits)
{
    TJoinFile reader("ANI");
    EXPECT_FALSE(reader.Open(std::filesystem::temp_directory_path().string()));

    write(withEntries({{"03B", "walk"}}));
    ASSERT_TRUE(reader.Open(path));
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    bool ok = true;
    readText(reader, "03B", &ok);
    EXPECT_FALSE(ok) << "an archive replaced by a pipe";
    EXPECT_FALSE(reader.Open(path));
}

// What went wrong goes to the developer's log, once, and with the refusal to the caller, whose
// own message for the child it is to give: the archive knows no child's words.
TEST_F(JoinFileTest, ARefusalSaysWhyInTheLogAndToTheCaller)
{
    const LogCapture log;
    write(withEntries({{"01B", "walk"}}));
    const QString archive = QString::fromStdString(path);
    struct Case {
        const char* what;
        std::function<files::Result<void>(TJoinFile&)> refuse;
        QString logs;
    };
    const Case cases[] = {
        {"missing", [&](TJoinFile& r) { return r.Open(path + ".missing"); },
            "oze.archive: archive " + archive + ".missing refused: cannot be opened as a regular file"},
        {"another magic", [&](TJoinFile&) { return TJoinFile("TEX").Open(path); },
            "oze.archive: archive " + archive + " refused: another kind of archive"},
        {"no such entry",
            [&](TJoinFile& r) {
                std::unique_ptr<uint8_t[]> data;
                int32_t size = 0;
                return r.Read("02B", data, size);
            },
            "oze.archive: entry 02B of archive " + archive + " refused: no such entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TJoinFile reader("ANI");
        ASSERT_TRUE(reader.Open(path));
        log.clear();
        const files::Result<void> refused = c.refuse(reader);
        ASSERT_FALSE(refused);
        EXPECT_TRUE(refused.refusal().message.isEmpty());
        EXPECT_TRUE(c.logs.endsWith(refused.refusal().reason)) << refused.refusal().reason.toStdString();
        EXPECT_EQ(log.taken(), QStringList{c.logs});
    }
}

}  // namespace
