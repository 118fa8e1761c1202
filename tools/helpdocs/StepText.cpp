/*
 * Turns one press of a lesson into a line of Polish HTML. Presses that lessons::commandOf()
 * recognises as commands share one sentence, filled from the command table; each other button has
 * its own sentence in the switch. Glyphs go in as {{name}} markers, with the name from
 * glyphName(), so the text matches the names of the control pictures.
 */
#include "StepText.h"

#include "Pictures.h"

#include "workspace/controls/CommandTable.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/sheet/SheetPalette.h"

#include <QColor>

namespace helpdocs {

namespace {

QString glyph(Glyph g)
{
    return "{{" + glyphName(g) + "}}";
}

// The button's name is found by casting the command to a Button, so the six commands must have the
// same numeric values in both enums. The unit follows in brackets only when the table has one.
QString command(TCommand command, int value)
{
    const TCommandEntry& entry = CommandEntry(command);
    const QString name = lessons::buttonName(static_cast<lessons::Button>(command));
    const QString unit = *entry.Unit ? QString(" (%1)").arg(QString::fromUtf8(entry.Unit)) : QString();
    return QString("%1 <b>%2</b> – suwak na <b>%3</b>%4").arg(glyph(entry.Image), name).arg(value).arg(unit);
}

// The hard spaces give the span a width; without content there would be no coloured area to see.
QString swatch(int number)
{
    const QString rgb = QColor::fromRgb(TSheetPalette::ColorOfNumber(number)).name();
    return QString(R"(<span style="background-color: %1">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>)").arg(rgb);
}

// The colour's name as a child would say it, as the program's lines say it.
QString colorName(int number)
{
    // The number a child picks is not the palette index that ColorName() expects, so it is
    // converted first.
    return TProgramTexts::ColorName(TSheetPalette::ColorNumberToIndex(number));
}

}  // namespace

QString stepText(const lessons::Press& press)
{
    using lessons::Button;
    const int v = press.value;
    // Commands leave here, which is why the switch needs no cases for them.
    if (const auto c = lessons::commandOf(press.button))
        return command(*c, v);
    switch (press.button) {
    case Button::Color:
        return QString("%1 %2: kliknij w pasku kolorów pole <b>%3</b> (%4)")
            .arg(swatch(v), lessons::buttonName(press.button))
            .arg(v)
            .arg(colorName(v));
    case Button::Background:
        return QString("%1 %2: przytrzymaj <b>Shift</b> i kliknij w pasku kolorów pole <b>%3</b> (%4) – "
                       "cała kartka zmieni kolor")
            .arg(swatch(v), lessons::buttonName(press.button))
            .arg(v)
            .arg(colorName(v));
    case Button::Width:
        return QString("%1: kliknij w pasku grubości kreskę <b>%2</b>")
            .arg(lessons::buttonName(press.button))
            .arg(v);
    case Button::PenUp:
        // The pen button shows its state, so the line starts with the glyph seen before the click
        // and names the one to click for. PenDown below is the same with the two swapped.
        return QString("%1 <b>%2</b>: kliknij przycisk pisaka, aż pokaże %3 – żółw przestaje rysować")
            .arg(glyph(Glyph::PenDown), lessons::buttonName(press.button), glyph(Glyph::PenUp));
    case Button::PenDown:
        return QString("%1 <b>%2</b>: kliknij przycisk pisaka, aż pokaże %3 – żółw znowu rysuje")
            .arg(glyph(Glyph::PenUp), lessons::buttonName(press.button), glyph(Glyph::PenDown));
    case Button::Fill:
        return glyph(Glyph::Fill) + " <b>" + lessons::buttonName(press.button)
            + "</b> – farba wylewa się tam, gdzie stoi żółw";
    case Button::Clear:
        return glyph(Glyph::Clear) + " <b>" + lessons::buttonName(press.button)
            + "</b> – kartka jest znowu czysta";
    case Button::Home:
        return glyph(Glyph::Home) + " <b>" + lessons::buttonName(press.button)
            + "</b> – żółw wraca na środek i patrzy tak jak na początku";
    default:  // the six commands, above
        return {};
    }
}

}  // namespace helpdocs
