#pragma once

#include "workspace/glyphs/Glyphs.h"
#include "workspace/program/Action.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <span>

// What a page's program says, line by line, in the words of the buttons that made it: short
// Polish a seven-year-old reads, with the value the press used ("Naprzód 100", "Kolor:
// niebieski"). The panel, the printed page and the exported text all read their lines here.
// Texts and colours: any thread. The pictures are pixmaps: main thread only, with a
// QGuiApplication.
class TProgramTexts {
public:
    static QString Line(const TAction& action);
    // The glyph of the button (or the strip, the dialog) that made the line.
    static Glyph LineGlyph(const TAction& action);
    // The colour a line's glyph shows (a pen or background colour); invalid for the others.
    static QColor LineTint(const TAction& action);
    // The line's glyph in its tint.
    static QPixmap LinePicture(const TAction& action, int size);
    // The whole program as a text file's content: one numbered line each, numbers right-aligned,
    // under an own button's line the lines it runs, unnumbered and kButtonLineIndent further in
    // than the words; every line ending in "\n"; empty for no actions. The caller writes it as
    // UTF-8.
    static constexpr int kButtonLineIndent = 3;
    static QString ProgramText(std::span<const TAction> actions);
    // The lines an own button's line runs, shown under it; none for any other line.
    static std::span<const TAction> ButtonLines(const TAction& action);

    // A sheet colour's name as a child says it ("niebieski"), by colour index 0-15 (TAction's
    // numbering, not the number the child types); empty outside.
    static QString ColorName(int colorIndex);
    // The sheet colour of a colour index 0-15.
    static QColor Color(int colorIndex);
    // An own button's picture by its number, 0 to TAction::kButtonPictures - 1; the first for
    // any other number.
    static Glyph ButtonGlyph(int picture);
};
