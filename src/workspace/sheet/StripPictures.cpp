#include "workspace/sheet/StripPictures.h"

#include "workspace/sheet/Sheet.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripLayout.h"

#include <QPainter>

namespace {

constexpr QRgb kFrameColor = 0xFF000000;
constexpr QRgb kGridColor = 0xFF606060;
constexpr QRgb kPaperColor = 0xFFFFF8DC;  // a warm light cream behind the width bars
constexpr QRgb kBarColor = 0xFF000000;
constexpr int kBarTop = 3;  // first and last row of every bar in its cell
constexpr int kBarBottom = 20;

// The grid line sits on each cell's last column and row, so every cell (and every indicator
// copied from one) looks the same.
void DrawGrid(QPainter& painter, QRect cell, bool bottomLine)
{
    painter.setPen(QColor::fromRgb(kGridColor));
    painter.drawLine(cell.topRight(), cell.bottomRight());
    if (bottomLine)
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
}

}  // namespace

QImage TStripPictures::Framed(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kFrameColor);
    return image;
}

QImage TStripPictures::ColorStrip()
{
    QImage image = Framed(TStripLayout::kStripSize);
    QPainter painter(&image);
    for (int number = 0; number < TSheetPalette::kColorCount; ++number) {
        const QRect cell = TStripLayout::ColorCell(number);
        painter.fillRect(cell, QColor::fromRgb(TSheetPalette::ColorOfNumber(number)));
        DrawGrid(painter, cell, true);
    }
    return image;
}

// Each bar is the pen's own stroke of that width, drawn by the sheet, so the strip shows
// exactly the line the child will get. The stroke's axis is shortened by its round ends.
QImage TStripPictures::WidthStrip()
{
    QImage image = Framed(TStripLayout::kStripSize);
    TSheet stroke;
    stroke.SetPenColor(0);
    for (int width = 1; width <= TSheet::kMaxPenWidth; ++width) {
        const QRect cell = TStripLayout::WidthCell(width);
        stroke.Fill(TSheet::kInitialEntry);
        stroke.SetPenWidth(width);
        const int middle = (cell.width() - 1) / 2;  // the grid column is not part of the paper
        stroke.MoveTo({middle, kBarTop + width / 2});
        stroke.LineTo({middle, kBarBottom - (width - 1) / 2});
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                image.setPixel(
                    cell.left() + x, cell.top() + y, stroke.Pixel(x, y) == 0 ? kBarColor : kPaperColor);
    }
    QPainter painter(&image);
    for (int width = 1; width <= TSheet::kMaxPenWidth; ++width)
        DrawGrid(painter, TStripLayout::WidthCell(width), false);
    return image;
}

QImage TStripPictures::Indicator(const QImage& strip, QRect cell, QSize size)
{
    QImage image = Framed(size);
    QPainter painter(&image);
    painter.drawImage(TStripLayout::kIndicatorCellOrigin, strip, cell);
    return image;
}

QImage TStripPictures::ColorIndicator(int number)
{
    return Indicator(ColorStrip(), TStripLayout::ColorCell(number), TStripLayout::kColorIndicatorSize);
}

QImage TStripPictures::WidthIndicator(int width)
{
    return Indicator(WidthStrip(), TStripLayout::WidthCell(width), TStripLayout::kWidthIndicatorSize);
}

QImage TStripPictures::ColorLegend()
{
    constexpr QSize cell(24, 16);
    QImage image(194, 32, QImage::Format_RGB32);
    image.fill(kPaperColor);
    QPainter painter(&image);
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(true);
    painter.setFont(font);
    for (int number = 0; number < TSheetPalette::kColorCount; ++number) {
        const QRect swatch(QPoint((number % 8) * cell.width(), (number / 8) * cell.height()), cell);
        const QColor color = QColor::fromRgb(TSheetPalette::ColorOfNumber(number));
        painter.fillRect(swatch.adjusted(0, 0, -1, -1), color);
        DrawGrid(painter, swatch, true);
        painter.setPen(color.lightness() > 120 ? Qt::black : Qt::white);
        painter.drawText(swatch.adjusted(0, 0, -1, -1), Qt::AlignCenter, QString::number(number));
    }
    return image;
}
