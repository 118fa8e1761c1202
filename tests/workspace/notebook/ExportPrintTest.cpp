/*
 * Follows a page on its way out of the program: sheet entries become a picture through a palette,
 * and the picture is then written as PNG files or drawn on paper with a caption and, if given, the
 * page's program. Files are written to temporary folders and read back. Paper is a QImage, where
 * single pixels can be checked, or a PDF, where the sheets are counted. The drawing functions
 * return how many program rows they placed, which lets a caller go on with the rest on another
 * sheet.
 */
#include "NotebookSamples.h"
#include "TestOutput.h"

#include "workspace/notebook/PageExport.h"
#include "workspace/notebook/PrintLayout.h"
#include "workspace/notebook/SheetImage.h"
#include "workspace/program/ProgramTexts.h"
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
    // Entries lie row by row from the top left, so index 1 is the pixel (1, 0) and index 2 is (2,
    // 0). Entry 200 lies past the sheet's own colours and comes out black.
    std::vector<uint8_t> pixels(TSheet::kPixelCount, 9);
    pixels[1] = 200;
    pixels[2] = 17;
    // Eighteen colours, so that entry 17 is the last. The zeros have no alpha while qRgb sets it
    // to full: the picture must read back as opaque black all the same.
    const QRgb floor[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, qRgb(1, 2, 3)};
    const TSheet::ConstPixels view(pixels.data(), TSheet::kPixelCount);
    const QImage own = TSheetImage::Picture(view);
    EXPECT_EQ(own.pixel(0, 0), TSheetPalette::kColors[9]);
    EXPECT_EQ(own.pixel(1, 0), qRgb(0, 0, 0));
    const QImage withFloor = TSheetImage::Picture(view, floor);
    EXPECT_EQ(withFloor.pixel(2, 0), qRgb(1, 2, 3));
    // A given palette replaces the sheet's colours entirely. Entry 9 takes the zero at its place
    // in `floor` and does not fall back to kColors[9].
    EXPECT_EQ(withFloor.pixel(0, 0), qRgb(0, 0, 0));
}

TEST(PageExportTest, WritesEachPageAndAWholePixelEnlargementUnderSafeNames)
{
    QTemporaryDir folder;
    const TNotebookContent notebook = SampleNotebook(2, 0);
    ASSERT_TRUE(TPageExport::Export(folder.path(), "Ala", TPageExport::Pictures(notebook)));
    // The whole listing is compared, so a file left over beside the four would fail too. The
    // notebook's name is in small letters in the file names.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
        QStringList({"ala_strona1.png", "ala_strona1_duza.png", "ala_strona2.png", "ala_strona2_duza.png"}));

    // The second page is read, not the first, to show that a page's number and its picture stay
    // together.
    const QImage small(folder.filePath("ala_strona2.png"));
    const QImage large(folder.filePath("ala_strona2_duza.png"));
    ASSERT_EQ(small.size(), QSize(256, 256));
    ASSERT_EQ(large.size(), QSize(256 * TPageExport::kLargeScale, 256 * TPageExport::kLargeScale));
    const QImage expected = TPageExport::Pictures(notebook)[1].Picture;
    // Corners and points inside; (17, 200) and (128, 3) would show x and y swapped.
    for (const QPoint p : {QPoint(0, 0), QPoint(17, 200), QPoint(255, 255), QPoint(128, 3)}) {
        EXPECT_EQ(small.pixel(p), expected.pixel(p));
        // Offsets within the block that one pixel grows to, so kLargeScale must be at least 4 for
        // (3, 3) to stay inside. A smoothed enlargement would mix in the neighbours near the
        // block's edge.
        for (const QPoint d : {QPoint(0, 0), QPoint(3, 3), QPoint(0, 2)})
            EXPECT_EQ(large.pixel(p * TPageExport::kLargeScale + d), expected.pixel(p));
    }

    // The index counts from 0 and the page's Number from 1, so index 1 gives page 2. With no last
    // index given, just that page comes back.
    const std::vector<TPagePicture> one = TPageExport::Pictures(notebook, {}, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Number, 2);
    EXPECT_EQ(one[0].Picture, expected);

    // An empty name and a name holding a path both give the same plain word, so the file base has
    // no folder part.
    EXPECT_EQ(TPageExport::FileBase(""), "zeszyt");
    EXPECT_EQ(TPageExport::FileBase("../x"), "zeszyt");
    // Export does not make the missing folder. It refuses, and the message names the first file it
    // could not write.
    const files::Result<void> exported
        = TPageExport::Export(folder.path() + "/missing", "", TPageExport::Pictures(notebook));
    ASSERT_FALSE(exported);
    const QString& refused = exported.refusal().message;
    EXPECT_TRUE(refused.startsWith(QString::fromUtf8("Nie można zapisać pliku "))) << refused.toStdString();
    EXPECT_TRUE(refused.contains("zeszyt_strona1.png"));
}

TEST(PageExportTest, OnePageGoesToTheFileNamedAndNothingBesideIt)
{
    QTemporaryDir folder;
    const TNotebookContent notebook = SampleNotebook(3, 0);
    const std::vector<TPagePicture> second = TPageExport::Pictures(notebook, {}, 1);
    // The file name is used as given, space included, unlike the names Export builds from the
    // notebook.
    const QString path = folder.filePath("moja kartka.png");
    ASSERT_TRUE(TPageExport::ExportPage(path, second.front()));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"moja kartka.png"});
    // An image loaded from PNG may have another pixel format than the one saved, and QImage counts
    // that as a difference, so both are brought to one format first.
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32),
        second.front().Picture.convertToFormat(QImage::Format_RGB32));

    const files::Result<void> refused
        = TPageExport::ExportPage(folder.filePath("brak/x.png"), second.front());
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.refusal().message.contains("brak/x.png")) << refused.refusal().message.toStdString();
    EXPECT_EQ(TPageExport::PageName("Ala", 2), "ala_strona2");
}

TEST(PageExportTest, ARangeOfPagesStopsAtTheNotebooksEnd)
{
    const TNotebookContent notebook = SampleNotebook(3, 0);
    struct Case {
        int first, last;
        std::vector<int> numbers;
    };
    // Both ends are indices from 0 and both are included. They are cut to the notebook: 1 to 7
    // gives pages 2 and 3, -1 to 0 gives page 1. An end before the start gives no page.
    const Case cases[] = {{0, 2, {1, 2, 3}}, {1, 1, {2}}, {1, 7, {2, 3}}, {-1, 0, {1}}, {2, 1, {}}};
    for (const Case& c : cases) {
        std::vector<int> numbers;
        for (const TPagePicture& page : TPageExport::Pictures(notebook, {}, c.first, c.last))
            numbers.push_back(page.Number);
        EXPECT_EQ(numbers, c.numbers) << c.first << " to " << c.last;
    }
}

TEST(PrintLayoutTest, ThePictureTakesTheLargestWholeScaleThatFitsWithTheCaptionBelow)
{
    struct Case {
        QRect paper;
        QRect picture;
    };
    // The scale is the smaller of width / 256 and (height - 40) / 256, rounded down, but at least
    // 1. For 800 x 1100 that is 3, so 768 wide with (800 - 768) / 2 = 16 at the left. For 1100 x
    // 800 the height gives 760 / 256, so 2. On the 200 wide paper the scale stays 1 and the left
    // edge goes to (200 - 256) / 2 = -28.
    const Case cases[] = {
        // Portrait: three times the picture fits the width, centred.
        {QRect(0, 0, 800, 1100), QRect(16, 0, 768, 768)},
        // Landscape: the caption below decides.
        {QRect(0, 0, 1100, 800), QRect(294, 0, 512, 512)},
        // A printer's paper, a hair less than 35 times: 34, not a blend of both.
        {QRect(0, 0, 8959, 12000), QRect(127, 0, 8704, 8704)},
        // Within the printer's margins.
        {QRect(100, 50, 512, 1000), QRect(100, 50, 512, 512)},
        // Too small a device still gets every pixel once.
        {QRect(0, 0, 200, 200), QRect(-28, 0, 256, 256)},
    };
    for (const Case& c : cases) {
        const TPrintLayout::TPlacement place = TPrintLayout::Place(c.paper, QSize(256, 256), 40);
        EXPECT_EQ(place.Picture, c.picture) << c.paper.width() << " x " << c.paper.height();
        // QRect's bottom is the last row inside the picture, so one more is the first row below
        // it. The caption takes the paper's full width, not the picture's.
        EXPECT_EQ(place.Caption, QRect(c.paper.left(), c.picture.bottom() + 1, c.paper.width(), 40));
    }

    EXPECT_EQ(TPrintLayout::Caption("Ala", 3), QString::fromUtf8("Zeszyt Ala, strona 3"));
    EXPECT_EQ(TPrintLayout::Caption("", 1), QString::fromUtf8("strona 1"));
}

TEST(PrintLayoutTest, DrawsSharpPixelsAndTheCaptionOnThePaper)
{
    std::vector<uint8_t> pixels(TSheet::kPixelCount, 15);
    for (int x = 0; x < 128; ++x)
        pixels[static_cast<size_t>(x)] = 12;  // half the top row blue
    // At 512 x 640 the picture fits twice, which leaves 128 rows below it for the caption.
    QImage paper(512, 640, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        // The block ends the painter before the paper's pixels are read.
        QPainter painter(&paper);
        TPrintLayout::DrawPage(painter, paper.rect(),
            TSheetImage::Picture(TSheet::ConstPixels(pixels.data(), TSheet::kPixelCount)),
            "Zeszyt Ala, strona 1");
    }
    EXPECT_EQ(paper.pixel(0, 0), TSheetPalette::kColors[12]);
    // At scale 2 the 128 blue pixels cover columns 0 to 255 and rows 0 and 1. The four checks
    // stand on either side of those edges.
    EXPECT_EQ(paper.pixel(255, 1), TSheetPalette::kColors[12]);
    EXPECT_EQ(paper.pixel(256, 0), TSheetPalette::kColors[15]);
    EXPECT_EQ(paper.pixel(0, 2), TSheetPalette::kColors[15]);
    // Dark pixels are counted instead of comparing letters, since their shapes depend on the font
    // at hand.
    int inked = 0;
    for (int y = 512; y < 640; ++y)
        for (int x = 0; x < 512; ++x)
            inked += qGray(paper.pixel(x, y)) < 128;
    EXPECT_GT(inked, 20);
}

// Sets the kind and value alone; an own button's name and body are added by the test that needs
// them.
TAction Line(TActionKind kind, int value)
{
    TAction action;
    action.Kind = kind;
    action.Value = value;
    return action;
}

// The top row half blue (entry 12), the rest white.
QImage HalfBlueTopRow()
{
    std::vector<uint8_t> pixels(TSheet::kPixelCount, 15);
    // 128 is half of the 256 pixels in a row. Printed at a whole scale, the blue run is 128 times
    // that scale, which is how the scale is measured below.
    for (int x = 0; x < 128; ++x)
        pixels[static_cast<size_t>(x)] = 12;
    return TSheetImage::Picture(TSheet::ConstPixels(pixels.data(), TSheet::kPixelCount));
}

// A landscape page printed with the half blue picture, in a 20 pixel font.
struct PrintedPage {
    QImage Paper;
    size_t Rows;
};
PrintedPage PrintLandscape(const char* heading, const std::vector<TAction>& program)
{
    QImage paper(1400, 1000, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    QFont font("DejaVu Sans");
    // The size is fixed in pixels because the row heights and indents checked by the tests depend
    // on it.
    font.setPixelSize(20);
    painter.setFont(font);
    const size_t rows = TPrintLayout::DrawPage(painter, paper.rect(), HalfBlueTopRow(), heading, program);
    // Painting ends before the image is handed back, so no painter is still at work on it.
    painter.end();
    return {paper, rows};
}

TEST(PrintLayoutTest, AProgramStandsBesideThePictureWhichKeepsAWholeScaleAtTheLeft)
{
    using enum TActionKind;
    // The PenColor line is there for its drop of colour, the red that is counted in the table
    // below.
    const std::vector<TAction> program{Line(Square, 60), Line(Forward, 60), Line(PenColor, 9),
        Line(Right, 30), Line(Forward, 60), Line(Pen, 0), Line(Home, 0)};
    const auto [paper, printed] = PrintLandscape("Zeszyt Ala, strona 1", program);
    EXPECT_TRUE(paper.save(testOutputPath("print-program.png")));
    EXPECT_EQ(printed, program.size());
    // The picture from the left edge: 128 pixels of blue, then 128 of white, each a whole
    // number of paper pixels wide.
    int blue = 0;
    // Walks along the top row from the paper's left edge. A picture that did not begin there would
    // give 0, which passes the remainder check but fails the one for a scale of at least 2.
    while (paper.pixel(blue, 0) == TSheetPalette::kColors[12])
        ++blue;
    ASSERT_EQ(blue % 128, 0);
    const int scale = blue / 128;
    EXPECT_GE(scale, 2);
    EXPECT_EQ(paper.pixel(0, scale * 256 - 1), TSheetPalette::kColors[15]);
    EXPECT_EQ(paper.pixel(blue, 0), TSheetPalette::kColors[15]);
    // Beside it the table: ink, and the red drop of the colour's line, nowhere else.
    int inked = 0, red = 0;
    // Starts just right of the picture, at 256 times the scale, so its blue cannot count as ink.
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 256 * scale; x < paper.width(); ++x) {
            inked += qGray(paper.pixel(x, y)) < 128;
            red += paper.pixel(x, y) == qRgb(255, 0, 0);
        }
    EXPECT_GT(inked, 500);
    EXPECT_GT(red, 20);
}

// An own button's line, and under it the lines it runs, each a row of its own without a number
// and further in, as the panel opens it; the next line numbered again.
TEST(PrintLayoutTest, AnOwnButtonsLinesStandUnderItUnnumberedAndIndented)
{
    using enum TActionKind;
    TAction button = Line(OwnButton, 2);
    button.Name = "domek";
    // The body is a shared list that cannot be changed, hence it is built whole and then handed
    // over.
    button.Body = std::make_shared<const std::vector<TAction>>(
        std::vector<TAction>{Line(Square, 40), Line(Forward, 40), Line(Right, 30)});
    const std::vector<TAction> program{Line(Forward, 60), button, Line(Left, 45)};
    // Two plain lines, the button's own line and the three lines it runs make 6 rows.
    EXPECT_EQ(TPrintLayout::RowCount(program), 6u);
    EXPECT_EQ(TPrintLayout::RowCount({}), 0u);

    const auto [paper, printed] = PrintLandscape("strona 1", program);
    EXPECT_TRUE(paper.save(testOutputPath("print-own-button.png")));
    EXPECT_EQ(printed, 6u);
    // Each row begins at its rule; the leftmost ink of each row tells its number from its
    // glyph.
    const QRgb rule = qRgb(200, 200, 205);
    // Tops of the rows, found by the colour of their rules. Two neighbouring pixels must have it,
    // so a single blended pixel of a letter is not taken for a rule.
    std::vector<int> tops;
    int left = paper.width();
    for (int y = 0; y < paper.height(); ++y)
        for (int x = paper.width() / 3; x + 1 < paper.width(); ++x)
            if (paper.pixel(x, y) == rule && paper.pixel(x + 1, y) == rule) {
                // A rule matches at many x on the same y, so a height is kept once, while `left`
                // goes down to the leftmost start of them all.
                if (tops.empty() || tops.back() != y)
                    tops.push_back(y);
                left = std::min(left, x);
            }
    ASSERT_EQ(tops.size(), 6u);
    // Closes the last row with the height of the first, because the loop below reads the top after
    // each row.
    tops.push_back(tops.back() + (tops[1] - tops[0]));
    std::vector<int> inkFrom;
    // Finds how far from the left the ink of a row begins. `from` also bounds the inner loop, so
    // each find narrows the search to what lies further left. The search starts one pixel under
    // the rule.
    for (size_t row = 0; row < 6; ++row) {
        int from = paper.width();
        for (int y = tops[row] + 1; y < tops[row + 1]; ++y)
            for (int x = left; x < from; ++x)
                if (qGray(paper.pixel(x, y)) < 200 && paper.pixel(x, y) != rule)
                    from = x;
        inkFrom.push_back(from - left);
    }
    // Digits differ a little in where their ink begins.
    EXPECT_NEAR(inkFrom[1], inkFrom[0], 5) << "the button's line is numbered";
    EXPECT_NEAR(inkFrom[5], inkFrom[0], 5);
    // Rows 2 to 4 are the button's body. Row 5, the line after it, was checked above to begin like
    // row 0, so the numbers go on after the body.
    for (size_t row = 2; row < 5; ++row)
        EXPECT_GT(inkFrom[row], inkFrom[0] + 30) << "row " << row << ": no number, further in";
}

TEST(PrintLayoutTest, AProgramLongerThanTheSheetGoesOnFurtherSheetsOfItsOwn)
{
    // Far more lines than fit beside the picture. The two images of this test serve for their row
    // counts, so the paper's pixels are not looked at.
    const std::vector<TAction> program(400, Line(TActionKind::Forward, 10));
    QImage paper(800, 1100, QImage::Format_RGB32);
    QPainter painter(&paper);
    QFont font("DejaVu Sans");
    font.setPixelSize(20);
    painter.setFont(font);
    const size_t first = TPrintLayout::DrawPage(painter, paper.rect(), HalfBlueTopRow(), "strona 1", program);
    EXPECT_GT(first, 10u);
    EXPECT_LT(first, program.size());
    // A sheet of its own holds more: columns over the whole paper.
    const size_t next = TPrintLayout::DrawProgramSheet(painter, paper.rect(), "strona 1", program, first);
    EXPECT_GT(next, first);
    // The answer is the number of lines drawn from the given index on, not the index reached: from
    // 399 of 400 there is one left.
    EXPECT_EQ(TPrintLayout::DrawProgramSheet(painter, paper.rect(), "strona 1", program, 399), 1u);

    QTemporaryDir folder;
    const QString path = folder.filePath("zeszyt.pdf");
    {
        QPdfWriter pdf(path);
        // One program for each picture, in the same order: a single line for page 1, the 400 lines
        // for page 2.
        const std::vector<std::vector<TAction>> programs{{Line(TActionKind::Circle, 40)}, program};
        ASSERT_TRUE(TPrintLayout::Print(pdf, "Ala", TPageExport::Pictures(SampleNotebook(2, 0)), programs));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The PDF's page objects are counted by their type. The character after the word is part of
    // the search, so that the "/Pages" node is not counted with them. More than 3 means that page
    // 2 took at least three sheets.
    const QByteArray bytes = file.readAll();
    // Page 1 on one sheet, page 2's 400 lines on more than one.
    EXPECT_GT(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3);
    // QFile::copy does not write over an existing file, so the one from an earlier run goes first.
    QFile::remove(testOutputPath("print-program.pdf"));
    QFile::copy(path, testOutputPath("print-program.pdf"));
}

TEST(PrintLayoutTest, PrintsOnePaperSheetPerPage)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("zeszyt.pdf");
    {
        QPdfWriter pdf(path);
        // Without programs there is nothing to carry over, so three pages make exactly three
        // sheets.
        ASSERT_TRUE(TPrintLayout::Print(pdf, "Ala", TPageExport::Pictures(SampleNotebook(3, 0))));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 3)
        << bytes.left(2000).toStdString();
}

}  // namespace
