#pragma once

#include <QImage>

// The pictures of the palette strip, the width strip and the three indicators, in the layout
// of TStripLayout. Plain swatches and bars with a thin grid between the cells, so that a small
// child sees at once what each cell gives: a colour, or a stroke as thick as the pen will draw.
class TStripPictures {
public:
    static QImage ColorStrip();
    static QImage WidthStrip();
    // One cell of a strip inside a black border, as the indicators beside the strips show it.
    static QImage ColorIndicator(int number);
    static QImage WidthIndicator(int width);
    // The dialogs' colour legend, 194 x 32: two rows of eight 24 x 16 swatches, numbers 0-7 on
    // top and 8-15 below, each swatch showing its number. Draws text, so it needs the
    // application's fonts.
    static QImage ColorLegend();

private:
    static QImage Framed(QSize size);
    static QImage Indicator(const QImage& strip, QRect cell, QSize size);
};
