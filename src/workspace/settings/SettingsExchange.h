#pragma once

#include "workspace/sheet/IndicatorUpdate.h"
#include "workspace/turtle/TurtleState.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

class TPenSettings;
class TSheet;

// What the pen, turtle and screen dialogs show when they open, and what their fields ask for
// when the child confirms. The window fills a dialog from the first, reads the second back and
// applies it through the pen's setters, which ignore values out of range.

// The pen dialog.
struct TPenFields {
    int ModeItem = 0;  // "Rysowanie", "Usuwanie", "Odwracanie"
    int PenItem = 0;  // "Podnieś" (the pen down, drawing), "Opuść" (the pen up)
    QString Width;
    QString Color;  // a colour number, as in the palette strip
};
struct TPenChoice {
    int32_t PenMode = 0;
    bool PenDown = true;
    std::optional<int> Width;  // absent when the text was no whole number
    std::optional<int> ColorIndex;  // the typed colour number turned into an index
};

// The turtle dialog: the place cut to whole numbers, the heading in whole degrees.
struct TPosFields {
    QString X;
    QString Y;
    QString Direction;
};
struct TPosChoice {
    std::optional<double> X;
    std::optional<double> Y;
    std::optional<double> Heading;  // radians
};

class TSettingsExchange {
public:
    static TPenFields PenFields(const TurtleState& turtle);
    static TPenChoice ReadPen(const TPenFields& fields);
    // Mode and pen state into the turtle record (the window then sets its pen button from
    // PenDown), width and colour through the pen's setters, each on its own: a bad width does
    // not stop the colour. Answers what the indicators are to show.
    static std::vector<TIndicatorUpdate> ApplyPen(
        const TPenChoice& choice, TurtleState& turtle, TPenSettings& pen);

    static TPosFields PosFields(const TurtleState& turtle);
    static TPosChoice ReadPos(const TPosFields& fields, const QLocale& locale);
    // Each field that held a number replaces its value; nothing is drawn.
    static void ApplyPos(const TPosChoice& choice, TurtleState& turtle);

    // The screen dialog: the background colour number. Any whole number, even the unchanged or
    // an out-of-range one, wipes the page; a text that is no whole number changes nothing.
    static QString ScreenField(const TurtleState& turtle);
    struct TScreenResult {
        bool Wiped = false;  // the sheet was painted in the background colour now in force
        std::optional<TIndicatorUpdate> Background;
    };
    static TScreenResult ApplyScreen(const QString& text, TPenSettings& pen, TSheet& sheet);
};
