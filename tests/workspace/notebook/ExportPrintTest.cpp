#include "NotebookSamples.h"

#include "workspace/notebook/PageExport.h"
#include "workspace/notebook/PrintLayout.h"
#include "workspace/notebook/SheetImage.h"
#include "workspace/sheet/SheetPalette.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SheetImageTest, EntriesTakeTheGivenPaletteElseTheSheetColours)
{
    std::vector<uint8_t> pixels(TSheet::kPixelCount, 9);
    pixels[1] = 200;
    pixels[2] = 17;
    const QRgb floor[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, qRgb(1, 2, 3)};
    const TSheet::ConstPixels view(pixels.data(), TSheet::kPixelCount);
    const QImage own = TSheetImage::Picture(view);
    EXPECT_EQ(own.pixel(0, 0), TSheetPalette::kColors[9]);
    EXPECT_EQ(own.pixel(1, 0), qRgb(0, 0, 0));
    const QImage withFloor = TSheetImage::Picture(view, floor);
    EXPECT_EQ(withFloor.pixel(2, 0), qRgb(1, 2, 3));
    EXPECT_EQ(withFloor.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(PageExportTest, WritesEachPageAndAWholePixelEnlargementUnderSafeNames)
{
    QTemporaryDir folder;
    const TNotebookContent notebook = SampleNotebook(2, 0);
    ASSERT_EQ(TPageExport::Export(folder.path(), "Ala", TPageExport::Pictures(notebook)), QString());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
        QStringList({"ala_strona1.png", "ala_strona1_duza.png", "ala_strona2.png", "ala_strona2_duza.png"}));

    const QImage small(folder.filePath("ala_strona2.png"));
    const QImage large(folder.filePath("ala_strona2_duza.png"));
    ASSERT_EQ(small.size(), QSize(256, 256));
    ASSERT_EQ(large.size(), QSize(256 * TPageExport::kLargeScale, 256 * TPageExport::kLargeScale));
    const QImage expected = TPageExport::Pictures(notebook)[1].Picture;
    for (const QPoint p : {QPoint(0, 0), QPoint(17, 200), QPoint(255, 255), QPoint(128, 3)}) {
        EXPECT_EQ(small.pixel(p), expected.pixel(p));
        for (const QPoint d : {QPoint(0, 0), QPoint(3, 3), QPoint(0, 2)})
            EXPECT_EQ(large.pixel(p * TPageExport::kLargeScale + d), expected.pixel(p));
    }

    const std::vector<TPagePicture> one = TPageExport::Pictures(notebook, {}, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Number, 2);
    EXPECT_EQ(one[0].Picture, expected);

    EXPECT_EQ(TPageExport::FileBase(""), "zeszyt");
    EXPECT_EQ(TPageExport::FileBase("../x"), "zeszyt");
    const QString refused
        = TPageExport::Export(folder.path() + "/missing", "", TPageExport::Pictures(notebook));
    EXPECT_TRUE(refused.startsWith(QString::fromUtf8("Nie można zapisać pliku "))) << refused.toStdString();
    EXPECT_TRUE(refused.contains("zeszyt_strona1.png"));
}

TEST(PrintLayoutTest, ThePictureFillsThePaperWidthWithTheCaptionBelow)
{
    const TPrintLayout::TPlacement portrait = TPrintLayout::Place(QRect(0, 0, 800, 1100), 40);
    EXPECT_EQ(portrait.Picture, QRect(0, 0, 800, 800));
    EXPECT_EQ(portrait.Caption, QRect(0, 800, 800, 40));
    // Landscape paper: the picture shrinks so that the caption still fits below it.
    const TPrintLayout::TPlacement landscape = TPrintLayout::Place(QRect(0, 0, 1100, 800), 40);
    EXPECT_EQ(landscape.Picture, QRect(170, 0, 760, 760));
    EXPECT_EQ(landscape.Caption, QRect(0, 760, 1100, 40));

    EXPECT_EQ(TPrintLayout::Caption("Ala", 3), QString::fromUtf8("Zeszyt Ala, strona 3"));
    EXPECT_EQ(TPrintLayout::Caption("", 1), QString::fromUtf8("strona 1"));
}

TEST(PrintLayoutTest, DrawsSharpPixelsAndTheCaptionOnThePaper)
{
    std::vector<uint8_t> pixels(TSheet::kPixelCount, 15);
    for (int x = 0; x < 128; ++x)
        pixels[static_cast<size_t>(x)] = 12;  // half the top row blue
    QImage paper(512, 640, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        TPrintLayout::DrawPage(painter, paper.rect(),
            TSheetImage::Picture(TSheet::ConstPixels(pixels.data(), TSheet::kPixelCount)),
            "Zeszyt Ala, strona 1");
    }
    EXPECT_EQ(paper.pixel(0, 0), TSheetPalette::kColors[12]);
    EXPECT_EQ(paper.pixel(255, 1), TSheetPalette::kColors[12]);
    EXPECT_EQ(paper.pixel(256, 0), TSheetPalette::kColors[15]);
    EXPECT_EQ(paper.pixel(0, 2), TSheetPalette::kColors[15]);
    int inked = 0;
    for (int y = 512; y < 640; ++y)
        for (int x = 0; x < 512; ++x)
            inked += qGray(paper.pixel(x, y)) < 128;
    EXPECT_GT(inked, 20);
}

TEST(PrintLayoutTest, PrintsOnePaperSheetPerPage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("zeszyt.pdf");
    {
        QPdfWriter pdf(path);
        ASSERT_TRUE(TPrintLayout::Print(pdf, "Ala", TPageExport::Pictures(SampleNotebook(3, 0))));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3)
        << bytes.left(2000).toStdString();
}

}  // namespace
