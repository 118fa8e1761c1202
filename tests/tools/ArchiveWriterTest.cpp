/*
 * Writes small archives with ArchiveWriter and reads them back through TJoinFile, so the two must
 * agree on one format; a second test feeds the writer input it has to turn down.
 */
#include "ArchiveWriter.h"
#include "archive/JoinFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

TEST(ArchiveWriterTest, WrittenArchiveReadsBackEntryByEntry)
{
    const std::string path
        = (std::filesystem::temp_directory_path() / ("writer-" + std::to_string(::getpid()) + ".jx"))
              .string();
    ArchiveWriter writer("ANI");
    writer.add("01B", {1, 2, 3});
    writer.add("02B", {});
    writer.add("03B", std::vector<uint8_t>(1000, 7));
    writer.write(path);

    TJoinFile reader("ANI");
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.EntryCount(), 3);
    // The first entry was added as 01B and is asked for as 01b, so a lookup must ignore case. The
    // empty entry must come back as a success with size 0.
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> expected
        = {{"01b", {1, 2, 3}}, {"02B", {}}, {"03B", std::vector<uint8_t>(1000, 7)}};
    for (const auto& [name, bytes] : expected) {
        std::unique_ptr<uint8_t[]> data;
        int32_t size = -1;
        ASSERT_TRUE(reader.Read(name, data, size)) << name;
        EXPECT_EQ(std::vector<uint8_t>(data.get(), data.get() + size), bytes) << name;
    }
    std::filesystem::remove(path);
}

TEST(ArchiveWriterTest, RefusesWhatTheReaderCannotHold)
{
    EXPECT_THROW(ArchiveWriter("ANIM"), std::invalid_argument);
    ArchiveWriter writer("ANI");
    // The limit lies between fifteen characters, accepted, and sixteen, refused.
    EXPECT_THROW(writer.add("", {}), std::invalid_argument);
    EXPECT_THROW(writer.add("sixteen-letters!", {}), std::invalid_argument);
    EXPECT_NO_THROW(writer.add("fifteen-letters", {}));
    EXPECT_THROW(writer.write("/nonexistent-dir/out.jx"), std::runtime_error);
}

}  // namespace
