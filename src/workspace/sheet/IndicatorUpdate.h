#pragma once

#include <QImage>
#include <QString>

// What an indicator beside the strips is to show after a setting changed: the label's text and
// the picture. When the background was chosen with a shift-click the sheet was repainted too,
// and the floor must take the new pixels.
struct TIndicatorUpdate {
    enum class TIndicator { PenColor, Background, PenWidth };

    TIndicator Indicator;
    QString Label;
    QImage Picture;
    bool SheetRepainted = false;
};
