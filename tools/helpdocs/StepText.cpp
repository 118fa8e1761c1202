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

QString command(TCommand command, int value)
{
    const TCommandEntry& entry = CommandEntry(command);
    const QString unit = *entry.Unit ? QString(" (%1)").arg(QString::fromUtf8(entry.Unit)) : QString();
    return QString("%1 <b>%2</b> – suwak na <b>%3</b>%4")
        .arg(glyph(entry.Image), QString::fromUtf8(entry.Word))
        .arg(value)
        .arg(unit);
}

QString swatch(int number)
{
    const QString rgb = QColor::fromRgb(TSheetPalette::ColorOfNumber(number)).name();
    return QString(R"(<span style="background-color: %1">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</span>)").arg(rgb);
}

// The colour's name as a child would say it, as the program's lines say it.
QString colorName(int number)
{
    return TProgramTexts::ColorName(TSheetPalette::ColorNumberToIndex(number));
}

}  // namespace

QString stepText(const Press& press)
{
    const int v = press.value;
    if (const auto c = commandOf(press.button))
        return command(*c, v);
    switch (press.button) {
    case Button::Color:
        return QString("%1 Kolor pisaka: kliknij w pasku kolorów pole <b>%2</b> (%3)")
            .arg(swatch(v))
            .arg(v)
            .arg(colorName(v));
    case Button::Background:
        return QString(
            "%1 Kolor tła: przytrzymaj <b>Shift</b> i kliknij w pasku kolorów pole <b>%2</b> (%3) – "
            "cała kartka zmieni kolor")
            .arg(swatch(v))
            .arg(v)
            .arg(colorName(v));
    case Button::Width:
        return QString("Grubość pisaka: kliknij w pasku grubości kreskę <b>%1</b>").arg(v);
    case Button::PenUp:
        return QString(
            "%1 <b>Podnieś pisak</b>: kliknij przycisk pisaka, aż pokaże %2 – żółw przestaje rysować")
            .arg(glyph(Glyph::PenDown), glyph(Glyph::PenUp));
    case Button::PenDown:
        return QString("%1 <b>Opuść pisak</b>: kliknij przycisk pisaka, aż pokaże %2 – żółw znowu rysuje")
            .arg(glyph(Glyph::PenUp), glyph(Glyph::PenDown));
    case Button::Fill:
        return glyph(Glyph::Fill) + " <b>Wypełnij</b> – farba wylewa się tam, gdzie stoi żółw";
    case Button::Clear:
        return glyph(Glyph::Clear) + " <b>Wyczyść</b> – kartka jest znowu czysta";
    case Button::Home:
        return glyph(Glyph::Home) + " <b>Wróć</b> – żółw wraca na środek i patrzy tak jak na początku";
    default:  // the six commands, above
        return {};
    }
}

}  // namespace helpdocs
