/*
 * Reads the generated texture archive back through TextureDirectory and checks its layout, its BMP
 * blocks and the floor's palette. The size and offsets are worked out from the format's own
 * constants, while colours and pixel indices come from Qt's decoding of a block. The last test
 * turns to the writer and the names it must refuse.
 */
#include "GeneratedFiles.h"
#include "TextureArchiveWriter.h"
#include "TextureDirectory.h"

#include "archive/TextureArchiveFormat.h"

#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

namespace format = archive::texture;

// Opaque mid grey, compared with palette entries as Qt reports them, alpha included.
constexpr QRgb kTransparent = 0xFF7F7F7F;

// The sheet's sixteen colours at the palette entries its colour indices point to.
const QRgb kSheetColors[16]
    = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
        0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// Bytes count as unsigned, so 0x80 sorts after z even where char is signed.
bool byteLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); });
}

}  // namespace

TEST(TextureArchive, DirectoryIsSortedLowerCaseAndEveryBlockIsA256ColourBmp)
{
    const std::vector<uint8_t>& archive = GeneratedFiles::textureArchive();
    const TextureDirectory directory(archive);
    const auto& entries = directory.entries();
    ASSERT_FALSE(entries.empty());
    const size_t blocksStart = format::HeaderSize + format::EntrySize * entries.size();
    // Nothing may follow the last block: the size is exactly header, directory and one block per
    // entry.
    EXPECT_EQ(archive.size(), blocksStart + format::BlockSize * entries.size());

    for (size_t i = 0; i < entries.size(); ++i) {
        const TextureDirectory::Entry& e = entries[i];
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(std::none_of(e.name.begin(), e.name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
        if (i > 0) {
            EXPECT_TRUE(byteLess(entries[i - 1].name, e.name)) << "after " << entries[i - 1].name;
        }
        EXPECT_EQ(0u, (e.offset - blocksStart) % format::BlockSize);

        const QImage image = directory.image(e.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(QSize(256, 256), image.size());
        EXPECT_EQ(QImage::Format_Indexed8, image.format());
        EXPECT_EQ(256, image.colorCount());
        // Mid grey is see-through on every texture: a character would get holes. Only the
        // shadow's disc has it, all round.
        EXPECT_EQ(image.colorTable().contains(kTransparent), e.name == "shadow.bmp");
    }
}

TEST(TextureArchive, FloorShowsTheSheetPaletteAndStartsWhite)
{
    const QImage floor = TextureDirectory(GeneratedFiles::textureArchive()).image("floor.bmp");
    ASSERT_FALSE(floor.isNull());
    const QList<QRgb> palette = floor.colorTable();
    ASSERT_EQ(256, palette.size());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(kSheetColors[i], palette[i]) << "entry " << i;
    // Index 15 is the white entry of the palette checked above.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            ASSERT_EQ(15, floor.pixelIndex(x, y)) << x << ", " << y;
}

TEST(TextureArchive, FloorPaletteHoldsAnEntryNearEveryColourOfAPhotograph)
{
    const QImage floor = TextureDirectory(GeneratedFiles::textureArchive()).image("floor.bmp");
    ASSERT_FALSE(floor.isNull());
    const QList<QRgb> palette = floor.colorTable();
    // With levels 0, 51, 102 and so on up to 255, no value is more than 25.5 from one of them,
    // hence the limit of 26.
    int worst = 0;
    // Steps of 15 hit both 0 and 255, giving 18 values a channel and 5832 colours in all.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15) {
                // The distance is the largest difference in a single channel: from (60, 0, 0) to
                // (51, 0, 0) it is 9. The nearest entry counts for each colour, and the worst of
                // those for the test.
                int nearest = std::numeric_limits<int>::max();
                for (QRgb p : palette)
                    nearest = std::min(nearest,
                        std::max({std::abs(qRed(p) - r), std::abs(qGreen(p) - g), std::abs(qBlue(p) - b)}));
                worst = std::max(worst, nearest);
            }
    // Half a step of a six-level colour cube.
    EXPECT_LE(worst, 26);
}

TEST(TextureArchive, WriterRefusesNamesALookupCouldNotFind)
{
    // An empty name, a capital letter and a length of sixteen, each given to a fresh writer so
    // that no case affects the next.
    for (const char* name : {"", "Floor.bmp", "sixteen-chars.bm"}) {
        datafiles::TextureArchiveWriter writer;
        EXPECT_THROW(writer.add({name, {}}), std::invalid_argument) << '"' << name << '"';
    }
    datafiles::TextureArchiveWriter writer;
    writer.add({"a.bmp", {}});
    EXPECT_THROW(writer.add({"a.bmp", {}}), std::invalid_argument);
}
