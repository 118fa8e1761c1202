#pragma once

#include <QImage>
#include <QString>

// What an indicator beside the strips is to show after a setting changed: the label's text and
// the picture.
struct TIndicatorUpdate {
    enum class TIndicator { PenColor, Background, PenWidth };

    TIndicator Indicator;
    QString Label;
    QImage Picture;
};
