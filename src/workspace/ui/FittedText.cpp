/*
 * Shrinks a label's font in proportion to the room its text lacks.
 */
#include "FittedText.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

void FitLabelText(QLabel* label, const QFont& font)
{
    QFont fitted = font;
    const int room = label->contentsRect().width() - 2 * label->margin();
    const int needed = QFontMetrics(font).horizontalAdvance(label->text());
    // Needs a font sized in pixels. Size 20 with room 90 for 120 gives 15.
    if (needed > room && room > 0)
        fitted.setPixelSize(std::max(1, font.pixelSize() * room / needed));
    label->setFont(fitted);
}
