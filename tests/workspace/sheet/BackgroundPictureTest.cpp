#include "SheetAscii.h"

#include "workspace/sheet/BackgroundPicture.h"
#include "workspace/sheet/SheetPalette.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <vector>

namespace {

// The sixteen sheet colours, then a few picture-only colours as the floor texture adds them.
std::vector<QRgb> FloorLikePalette()
{
    std::vector<QRgb> palette(TSheetPalette::kColors.begin(), TSheetPalette::kColors.end());
    palette.push_back(0xFF336699);  // 16
    palette.push_back(0xFFF08010);  // 17
    palette.resize(200, 0xFFFFFFFF);  // repeats of white lose every tie to entry 15
    palette.push_back(0xFF123456);  // 200: never in the test pictures, marks untouched pixels
    return palette;
}

constexpr uint8_t kUntouched = 200;

// Every pixel one of the sheet's exact colours, so each must come back as its own entry and
// its place in the picture can be recognised.
uint8_t PatternEntry(int x, int y)
{
    return static_cast<uint8_t>((x + 3 * y) % 16);
}

class BackgroundPictureTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::vector<QRgb> palette = FloorLikePalette();
    TSheet sheet;

    void SetUp() override { sheet.Fill(kUntouched); }

    QString Save(const QImage& image, const char* name) const
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }
    QString WriteBytes(const QByteArray& bytes, const char* name) const
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    files::Result<void> Load(const QString& path)
    {
        return TBackgroundPicture::LoadBackgroundPicture(path, palette, sheet);
    }
};

TEST_F(BackgroundPictureTest, LargePicturesAreCroppedToTheirMiddleAndSmallOnesCentred)
{
    struct Case {
        int width, height;
        int sourceLeft, sourceTop, targetLeft, targetTop;
        bool indexed;
    };
    const Case cases[] = {
        {512, 512, 128, 128, 0, 0, false},
        {100, 50, 0, 0, 78, 103, false},  // columns 78-177, rows 103-152
        {257, 255, 0, 0, 0, 0, true},  // one row short: the last sheet row keeps its pixels
        {259, 3, 1, 0, 0, 126, false},
        {1, 1, 0, 0, 127, 127, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        QImage picture(c.width, c.height, QImage::Format_RGB32);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                picture.setPixel(x, y, TSheetPalette::kColors[PatternEntry(x, y)]);
        if (c.indexed)
            picture = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        sheet.Fill(kUntouched);
        ASSERT_TRUE(Load(Save(picture, "picture.bmp")));

        const int shownWidth = std::min(c.width, TSheet::kSize),
                  shownHeight = std::min(c.height, TSheet::kSize);
        int wrong = 0;
        for (int y = 0; y < TSheet::kSize; ++y) {
            for (int x = 0; x < TSheet::kSize; ++x) {
                const int px = x - c.targetLeft, py = y - c.targetTop;
                const bool inside = px >= 0 && px < shownWidth && py >= 0 && py < shownHeight;
                const uint8_t expected
                    = inside ? PatternEntry(px + c.sourceLeft, py + c.sourceTop) : kUntouched;
                wrong += sheet.Pixel(x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(BackgroundPictureTest, ColoursBecomeTheNearestPaletteEntry)
{
    struct Case {
        QRgb color;
        uint8_t entry;
    };
    const Case cases[] = {
        {0xFFFE0102, 9},  // almost red
        {0xFF3060A0, 16},  // near a picture-only colour
        {0xFFEE8800, 17},
        {0xFF7F7F7F, 8},  // closer to grey 80 than to silver C0
        {0xFF400000, 0},  // halfway between black and dark red: the lower entry
        {0xFFFFFFFF, 15},
    };
    QImage picture(static_cast<int>(std::size(cases)), 1, QImage::Format_RGB32);
    for (int i = 0; i < picture.width(); ++i)
        picture.setPixel(i, 0, cases[i].color);
    ASSERT_TRUE(Load(Save(picture, "colours.bmp")));
    const int left = (TSheet::kSize - picture.width()) / 2;
    for (int i = 0; i < picture.width(); ++i)
        EXPECT_EQ(sheet.Pixel(left + i, 127), cases[i].entry) << i;

    // Without a usable palette the sheet's own sixteen colours serve.
    palette.clear();
    ASSERT_TRUE(Load(Save(picture, "colours.bmp")));
    EXPECT_EQ(sheet.Pixel(left + 1, 127), 6);  // 3060A0 nearest to teal
}

QString Fifo(const QTemporaryDir& dir, const char* name)
{
    const QString path = dir.filePath(name);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
}

TEST_F(BackgroundPictureTest, FilesThatAreNoPictureLeaveTheSheetAsItWas)
{
    sheet.SetPenColor(9);
    sheet.MoveTo({0, 0});
    sheet.LineTo({255, 255});
    const std::vector<uint8_t> before(sheet.AllPixels().begin(), sheet.AllPixels().end());

    // Bitmap headers claiming 60000 x 60000 pixels with nothing behind them: uncompressed, and
    // run-length encoded, which only the reader's own allocation limit can refuse.
    const auto header = [](uint16_t bitsPerPixel, uint32_t compression) {
        QByteArray bytes("BM", 2);
        const auto le32 = [&bytes](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes.append(char(v >> (8 * i)));
        };
        const auto le16 = [&bytes](uint16_t v) { bytes.append(char(v)).append(char(v >> 8)); };
        const uint32_t colors = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
        le32(0);
        le32(0);
        le32(54 + 4 * colors);
        le32(40);
        le32(60000);
        le32(60000);
        le16(1);
        le16(bitsPerPixel);
        le32(compression);
        le32(0);
        le32(2835);
        le32(2835);
        le32(colors);
        le32(0);
        bytes.append(QByteArray(4 * colors, '\x40'));
        return bytes.append(QByteArray(64, '\0'));
    };
    // A real picture cut off halfway through its rows.
    QImage whole(300, 300, QImage::Format_RGB32);
    whole.fill(0xFFFF0000);
    QFile wholeFile(Save(whole, "whole.bmp"));
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray wholeBytes = wholeFile.readAll();

    const QString files[] = {
        WriteBytes("this is a letter, not a picture\n", "letter.bmp"), WriteBytes(QByteArray(), "empty.bmp"),
        WriteBytes(QByteArray("BM\x10\x00", 4), "stub.bmp"),
        WriteBytes(wholeBytes.left(wholeBytes.size() / 2), "cut.bmp"), WriteBytes(header(24, 0), "huge.bmp"),
        WriteBytes(header(8, 1), "huge-rle.bmp"), dir.filePath("missing.bmp"),
        Fifo(dir, "pipe.bmp"),  // would hold the window in open() for ever
    };
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const files::Result<void> laid = Load(file);
        ASSERT_FALSE(laid);
        EXPECT_TRUE(laid.refusal().message.contains(QFileInfo(file).fileName()));
        EXPECT_FALSE(laid.refusal().reason.isEmpty());
        EXPECT_TRUE(std::equal(before.begin(), before.end(), sheet.AllPixels().begin()));
    }
}

}  // namespace
