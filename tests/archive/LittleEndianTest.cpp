/*
 * Checks archive::LittleEndianReader on fixed bytes, then against the bytes that putU32 and
 * putNameField append. The reader keeps a position that a successful read moves forward and a
 * failed one leaves alone, so the expected values depend on the order of the calls.
 */
#include "archive/LittleEndianReader.h"
#include "archive/LittleEndianWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LittleEndianReader, ReadsInOrderAndStopsShortOfTheEnd)
{
    // Four bytes go to u32, four to i32, and the last three are too few for another four-byte
    // read.
    const std::vector<uint8_t> bytes = {0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'};
    archive::LittleEndianReader reader(bytes);
    EXPECT_EQ(reader.u32(), 0x12345678u);
    EXPECT_EQ(reader.i32(), -1);
    EXPECT_EQ(reader.remaining(), 3u);

    // Reads that would run past the end give nothing and take nothing.
    EXPECT_EQ(reader.u32(), std::nullopt);
    EXPECT_EQ(reader.i32(), std::nullopt);
    EXPECT_EQ(reader.bytes(4), std::nullopt);
    EXPECT_EQ(reader.name(4), std::nullopt);
    EXPECT_EQ(reader.remaining(), 3u);

    const auto rest = reader.bytes(3);
    ASSERT_TRUE(rest);
    EXPECT_EQ(std::string(rest->begin(), rest->end()), "abc");
    // Asking for no bytes succeeds even at the end, with an empty result instead of nullopt.
    EXPECT_EQ(reader.bytes(0)->size(), 0u);
    EXPECT_EQ(reader.u32(), std::nullopt);

    archive::LittleEndianReader empty({});
    EXPECT_EQ(empty.u32(), std::nullopt);
}

TEST(LittleEndianReader, NameFieldsEndAtTheirFirstNul)
{
    struct Case {
        std::string field;
        std::string name;
        bool ended;
    };
    // The explicit length 6 keeps the NULs that a conversion from a plain literal would stop at.
    const Case cases[] = {
        {std::string("abc\0\0\0", 6), "abc", true},
        {std::string("ab\0cd\0", 6), "ab", true},
        {std::string("\0bcdef", 6), "", true},
        {"abcdef", "abcdef", false},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes(c.field.begin(), c.field.end());
        archive::LittleEndianReader reader(bytes);
        const auto field = reader.name(6);
        ASSERT_TRUE(field) << c.name;
        EXPECT_EQ(field->name, c.name);
        EXPECT_EQ(field->ended, c.ended) << c.name;
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

TEST(LittleEndianWriter, WritesWhatTheReaderReads)
{
    std::vector<uint8_t> out;
    archive::putU32(out, 0x12345678);
    archive::putNameField(out, "abc", 6);
    // FFFFFFFE is the two's complement pattern of -2, which i32() gives back below.
    archive::putU32(out, 0xFFFFFFFE);
    EXPECT_EQ(
        out, (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12, 'a', 'b', 'c', 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));

    archive::LittleEndianReader reader(out);
    EXPECT_EQ(reader.u32(), 0x12345678u);
    EXPECT_EQ(reader.name(6)->name, "abc");
    EXPECT_EQ(reader.i32(), -2);

    for (const std::string& name : {std::string("abcde"), std::string("a")})
        EXPECT_TRUE(archive::fitsNameField(name, 6)) << name;
    // One byte of the field must stay free for the NUL, so 5 bytes fit in 6 and 6 do not; an empty
    // name and one with a NUL inside are refused too.
    for (const std::string& name : {std::string(), std::string("abcdef"), std::string("ab\0c", 4)})
        EXPECT_FALSE(archive::fitsNameField(name, 6)) << name;
}

}  // namespace
