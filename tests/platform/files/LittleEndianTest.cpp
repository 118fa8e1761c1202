/*
 * Checks files::LittleEndianReader and LittleEndianWriter, first the reader on fixed bytes and
 * then both together in a round trip. Successful reads move the reader's position and failed ones
 * leave it, so the reads must follow the layout of the bytes, and remaining() shows whether
 * anything was taken. One table puts each kind of read exactly at the end of a buffer and then one
 * byte short of it.
 */
#include "platform/files/LittleEndianReader.h"
#include "platform/files/LittleEndianWriter.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

namespace {

TEST(LittleEndianReader, ReadsInOrderAndStopsShortOfTheEnd)
{
    // The u32 and the i32 use up eight bytes; the three left over are too few for the four-byte
    // requests that follow.
    const std::vector<uint8_t> bytes = {0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'};
    files::LittleEndianReader reader(bytes);
    EXPECT_EQ(reader.u32(), 0x12345678u);
    EXPECT_EQ(reader.i32(), -1);
    EXPECT_EQ(reader.remaining(), 3u);

    // Reads that would run past the end give nothing and take nothing.
    EXPECT_EQ(reader.u32(), std::nullopt);
    EXPECT_EQ(reader.i32(), std::nullopt);
    EXPECT_EQ(reader.bytes(4), std::nullopt);
    EXPECT_FALSE(reader.skip(4));
    EXPECT_EQ(reader.name(4), std::nullopt);
    EXPECT_EQ(reader.remaining(), 3u);

    const auto rest = reader.bytes(3);
    ASSERT_TRUE(rest);
    EXPECT_EQ(std::string(rest->begin(), rest->end()), "abc");
    // A request for no bytes is met even at the end, so the result can be dereferenced.
    EXPECT_EQ(reader.bytes(0)->size(), 0u);
    EXPECT_EQ(reader.u32(), std::nullopt);

    files::LittleEndianReader empty(std::span<const uint8_t>{});
    EXPECT_EQ(empty.u32(), std::nullopt);
}

// Each width read as the last value of a buffer that holds it exactly, after two bytes already
// read, then of one a byte short: the short one gives nothing and takes nothing.
TEST(LittleEndianReader, EachWidthReadsAtTheEndAndNotOneBytePast)
{
    using Read = std::function<bool(files::LittleEndianReader&)>;
    // readsWhole must consume all of bytes and check the value; readsNothing makes the same read
    // on the shortened buffer and is true when it fails.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Read readsWhole;
        Read readsNothing;
    };
    // The unsigned values have their top bit set, so a byte widened with its sign would show: 34
    // 92 must give 9234, not FFFF9234. The floating-point rows are IEEE 754 patterns, low byte
    // first: BFC00000 is -1.5 and 4004000000000000 is 2.5.
    const Case cases[] = {
        {"u8", {0x81}, [](auto& r) { return r.u8() == 0x81u; }, [](auto& r) { return !r.u8(); }},
        {"u16", {0x34, 0x92}, [](auto& r) { return r.u16() == 0x9234u; }, [](auto& r) { return !r.u16(); }},
        {"u32", {0x78, 0x56, 0x34, 0x92}, [](auto& r) { return r.u32() == 0x92345678u; },
            [](auto& r) { return !r.u32(); }},
        {"u64", {0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x81},
            [](auto& r) { return r.u64() == 0x8123456789ABCDEFull; }, [](auto& r) { return !r.u64(); }},
        {"i32", {0xFE, 0xFF, 0xFF, 0xFF}, [](auto& r) { return r.i32() == -2; },
            [](auto& r) { return !r.i32(); }},
        {"f32", {0x00, 0x00, 0xC0, 0xBF}, [](auto& r) { return r.f32() == -1.5f; },
            [](auto& r) { return !r.f32(); }},
        {"f64", {0, 0, 0, 0, 0, 0, 0x04, 0x40}, [](auto& r) { return r.f64() == 2.5; },
            [](auto& r) { return !r.f64(); }},
        {"bytes", {1, 2, 3}, [](auto& r) { return r.bytes(3)->size() == 3u; },
            [](auto& r) { return !r.bytes(3); }},
        {"skip", {1, 2, 3}, [](auto& r) { return r.skip(3); }, [](auto& r) { return !r.skip(3); }},
        {"name", {'a', 'b', 0}, [](auto& r) { return r.name(3)->name == "ab"; },
            [](auto& r) { return !r.name(3); }},
    };
    for (const Case& c : cases) {
        // The two leading bytes put each value at offset 2, which is no multiple of 4 or 8, so the
        // wider reads cannot count on alignment.
        std::vector<uint8_t> whole = {0xA5, 0xA5};
        whole.insert(whole.end(), c.bytes.begin(), c.bytes.end());
        files::LittleEndianReader reader(whole);
        ASSERT_TRUE(reader.skip(2)) << c.name;
        EXPECT_TRUE(c.readsWhole(reader)) << c.name;
        EXPECT_EQ(reader.remaining(), 0u) << c.name;

        // Drops the last byte of the value and not of the lead, so skip(2) still succeeds. For u8
        // this leaves nothing at all to read.
        const std::vector<uint8_t> shortBy1(whole.begin(), whole.end() - 1);
        files::LittleEndianReader cut(shortBy1);
        ASSERT_TRUE(cut.skip(2)) << c.name;
        EXPECT_TRUE(c.readsNothing(cut)) << c.name;
        // For u32 this is 3: the failed read has not used up the bytes that were there.
        EXPECT_EQ(cut.remaining(), c.bytes.size() - 1) << c.name;
    }
}

TEST(LittleEndianReader, NameFieldsEndAtTheirFirstNul)
{
    struct Case {
        std::string field;
        std::string name;
        bool ended;
    };
    // The length 6 is given where the field has NULs inside, as the literal alone would be cut at
    // the first. The last row fills the field without a NUL, so the name is whole but ended is
    // false.
    const Case cases[] = {
        {std::string("abc\0\0\0", 6), "abc", true},
        {std::string("ab\0cd\0", 6), "ab", true},
        {std::string("\0bcdef", 6), "", true},
        {"abcdef", "abcdef", false},
    };
    for (const Case& c : cases) {
        // The reader also takes a span of char, so the field needs no copy into bytes.
        files::LittleEndianReader reader(std::span<const char>(c.field));
        const auto field = reader.name(6);
        ASSERT_TRUE(field) << c.name;
        EXPECT_EQ(field->name, c.name);
        EXPECT_EQ(field->ended, c.ended) << c.name;
        EXPECT_EQ(reader.remaining(), 0u);
    }
}

TEST(LittleEndianWriter, WritesWhatTheReaderReads)
{
    // A quiet NaN with 1234 in its low bits, to show that f64 carries the bits over unchanged.
    // Bits are compared later because a NaN is not equal even to itself.
    const double nanWithPayload = std::bit_cast<double>(0x7FF8'0000'0000'1234ull);
    std::vector<uint8_t> out;
    files::LittleEndianWriter write(out);
    write.u32(0x12345678);
    write.nameField("abc", 6);
    write.i32(-2);
    write.u8(0x81);
    write.u16(0x9234);
    write.u64(0x8123456789ABCDEFull);
    write.f32(-1.5f);
    write.f64(nanWithPayload);
    write.bytes(std::vector<uint8_t>{7, 8});
    // The fields follow one another without padding: 4 + 6 + 4 + 1 + 2 + 8 + 4 + 8 + 2 bytes make
    // 39. "abc" is filled up with three NULs to its width of 6.
    EXPECT_EQ(out,
        (std::vector<uint8_t>{0x78, 0x56, 0x34, 0x12, 'a', 'b', 'c', 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0x81,
            0x34, 0x92, 0xEF, 0xCD, 0xAB, 0x89, 0x67, 0x45, 0x23, 0x81, 0x00, 0x00, 0xC0, 0xBF, 0x34, 0x12, 0,
            0, 0, 0, 0xF8, 0x7F, 7, 8}));

    // Reads in the order of the writes, since nothing in the bytes tells where one field ends and
    // the next begins.
    files::LittleEndianReader reader(out);
    EXPECT_EQ(reader.u32(), 0x12345678u);
    EXPECT_EQ(reader.name(6)->name, "abc");
    EXPECT_EQ(reader.i32(), -2);
    EXPECT_EQ(reader.u8(), 0x81u);
    EXPECT_EQ(reader.u16(), 0x9234u);
    EXPECT_EQ(reader.u64(), 0x8123456789ABCDEFull);
    EXPECT_EQ(reader.f32(), -1.5f);
    // A NaN comes back with the very bits it went out with.
    EXPECT_EQ(std::bit_cast<uint64_t>(*reader.f64()), 0x7FF8'0000'0000'1234ull);
    EXPECT_EQ(reader.bytes(2)->size(), 2u);
    // Nothing is left over, so the reader took exactly as many bytes as the writer put out.
    EXPECT_EQ(reader.remaining(), 0u);

    for (const std::string& name : {std::string("abcde"), std::string("a")})
        EXPECT_TRUE(files::fitsNameField(name, 6)) << name;
    // Refused are an empty name, one of 6 bytes that would leave no room for the NUL, and one with
    // a NUL inside, which would read back as just "ab".
    for (const std::string& name : {std::string(), std::string("abcdef"), std::string("ab\0c", 4)})
        EXPECT_FALSE(files::fitsNameField(name, 6)) << name;
}

}  // namespace
