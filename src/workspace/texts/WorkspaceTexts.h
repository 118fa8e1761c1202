#pragma once

#include "workspace/turtle/TurtleState.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// The texts of status bar panels 1 to 4 (panel 0 is never written).
struct TStatusPanels {
    QString Page;
    QString X;
    QString Y;
    QString Heading;
};

// The numbers the workspace shows the child beside its controls and in its status bar. Whole
// numbers are plain ASCII decimals without grouping; only the heading's decimal separator follows
// the child's locale (a comma in Polish).
class TWorkspaceTexts {
public:
    explicit TWorkspaceTexts(const QLocale& locale);

    // The label beside a command's track bar.
    static QString TrackValue(int32_t position);

    // What the status bar shows before its first refresh.
    static TStatusPanels InitialPanels();

    // The page counted from 1 out of the page count, the turtle's place cut toward zero, and its
    // heading in degrees, unwrapped, with one decimal.
    TStatusPanels Panels(const TurtleState& turtle, int32_t currentPage, int32_t pageCount) const;

private:
    QString HeadingText(double heading) const;

    QString FDecimalPoint;
};
