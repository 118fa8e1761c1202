#include "RawArchive.h"

#include "archive/TextureArchive.h"
#include "archive/TextureArchiveFormat.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace format = archive::texture;

// A block whose every byte is `fill`, so a test sees which block was read.
std::string block(char fill)
{
    return std::string(format::BlockSize, fill);
}

class TextureArchiveTest : public ::testing::Test {
protected:
    std::string path
        = (fs::temp_directory_path() / ("textures-" + std::to_string(::getpid()) + ".mte")).string();

    void TearDown() override { fs::remove(path); }

    // The count, then entries pointing at blocks laid right after the directory, in the order given.
    static RawArchive withBlocks(const std::vector<std::pair<std::string, char>>& entries)
    {
        RawArchive a;
        a.u32(static_cast<uint32_t>(entries.size()));
        auto offset = static_cast<uint32_t>(format::HeaderSize + format::EntrySize * entries.size());
        for (const auto& entry : entries) {
            a.textureEntry(entry.first, offset);
            offset += static_cast<uint32_t>(format::BlockSize);
        }
        for (const auto& entry : entries)
            a.raw(block(entry.second));
        return a;
    }

    archive::TextureArchive opened(const RawArchive& bytes)
    {
        bytes.writeTo(path);
        archive::TextureArchive reader;
        EXPECT_TRUE(reader.open(path));
        return reader;
    }

    // The fill byte of the named block; 0 when it cannot be read.
    static char readFill(const archive::TextureArchive& reader, const std::string& name)
    {
        std::vector<uint8_t> bytes;
        if (!reader.readBlock(name, bytes))
            return 0;
        EXPECT_EQ(bytes.size(), format::BlockSize) << name;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), block(static_cast<char>(bytes.front()))) << name;
        return static_cast<char>(bytes.front());
    }
};

TEST_F(TextureArchiveTest, BlocksAreFoundByTheirStoredName)
{
    const archive::TextureArchive reader = opened(
        withBlocks({{"a.bmp", 'a'}, {"floor.bmp", 'f'}, {"turtle.bmp", 't'}, {"\xc5\xbc.bmp", 'z'}}));
    EXPECT_EQ(readFill(reader, "a.bmp"), 'a');
    EXPECT_EQ(readFill(reader, "floor.bmp"), 'f');
    EXPECT_EQ(readFill(reader, "turtle.bmp"), 't');
    EXPECT_EQ(readFill(reader, "\xc5\xbc.bmp"), 'z') << "sorted as unsigned bytes, after the ASCII names";
    // Lowering the name asked for is the caller's business.
    for (const char* name : {"FLOOR.BMP", "floor", "floor.bmpx", "", "zz.bmp"})
        EXPECT_EQ(readFill(reader, name), 0) << name;
}

TEST_F(TextureArchiveTest, MalformedFilesAreNoArchive)
{
    const std::vector<std::pair<const char*, RawArchive>> cases = {
        {"empty file", RawArchive{}},
        {"count cut short", RawArchive{}.raw(std::string("\x01\0\0", 3))},
        {"count of FFFFFFFF", RawArchive{}.u32(0xFFFFFFFF)},
        {"directory shorter than its count", RawArchive{}.u32(2).textureEntry("a.bmp", 44)},
        {"entry cut inside its offset", RawArchive{}.u32(1).nameField("a.bmp").raw(std::string("\x18\0", 2))},
    };
    for (const auto& [what, bytes] : cases) {
        archive::TextureArchive reader = opened(withBlocks({{"a.bmp", 'a'}}));
        bytes.writeTo(path);
        EXPECT_FALSE(reader.open(path)) << what;
        EXPECT_FALSE(reader.isOpen()) << what << ": the archive open before is closed too";
        EXPECT_EQ(readFill(reader, "a.bmp"), 0) << what;
    }

    archive::TextureArchive reader;
    EXPECT_FALSE(reader.open(path + ".missing"));
    EXPECT_FALSE(reader.open(fs::temp_directory_path().string()));
    // A named pipe in the archive's place would hold the program in open() for ever.
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_FALSE(reader.open(path));
}

TEST_F(TextureArchiveTest, EmptyArchiveOpensAndFindsNothing)
{
    const archive::TextureArchive reader = opened(withBlocks({}));
    EXPECT_TRUE(reader.isOpen());
    EXPECT_EQ(readFill(reader, "floor.bmp"), 0);
}

TEST_F(TextureArchiveTest, BlocksTheFileDoesNotHoldWholeAreNotRead)
{
    const auto blocks = static_cast<uint32_t>(format::HeaderSize + 4 * format::EntrySize);
    RawArchive a;
    a.u32(4)
        .textureEntry("a.bmp", blocks)
        .textureEntry("b.bmp", blocks + 1)  // one byte short of a whole block
        .textureEntry("c.bmp", 0xFFFFFFFF)
        .textureEntry("d.bmp", blocks + 2 * static_cast<uint32_t>(format::BlockSize));
    a.raw(block('a'));
    const archive::TextureArchive reader = opened(a);
    EXPECT_EQ(readFill(reader, "a.bmp"), 'a');
    for (const char* name : {"b.bmp", "c.bmp", "d.bmp"})
        EXPECT_EQ(readFill(reader, name), 0) << name;
}

TEST_F(TextureArchiveTest, OddDirectoriesNeverHandOutAnotherEntrysBlock)
{
    // Unsorted: bisection misses both names, and finds nothing else in their place.
    archive::TextureArchive reader = opened(withBlocks({{"b.bmp", 'b'}, {"a.bmp", 'a'}}));
    EXPECT_EQ(readFill(reader, "a.bmp"), 0);
    EXPECT_EQ(readFill(reader, "b.bmp"), 0);

    // A name field without a NUL holds a name of all 16 bytes; one with bytes after its NUL, the
    // name up to it.
    RawArchive odd = withBlocks({{"a.bmp", 'a'}, {"sixteen-chars.bm", 's'}});
    std::copy_n("\0junk", 5, odd.bytes.begin() + format::HeaderSize + 5);
    reader = opened(odd);
    EXPECT_EQ(readFill(reader, "a.bmp"), 'a');
    EXPECT_EQ(readFill(reader, "sixteen-chars.bm"), 's');
    EXPECT_EQ(readFill(reader, "sixteen-chars.b"), 0);

    reader.close();
    EXPECT_FALSE(reader.isOpen());
    EXPECT_EQ(readFill(reader, "a.bmp"), 0);
}

}  // namespace
