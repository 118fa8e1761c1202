#include "StepText.h"

#include "Pictures.h"

#include "workspace/program/ProgramTexts.h"
#include "workspace/sheet/SheetPalette.h"

#include <QColor>

namespace helpdocs {

namespace {

QString glyph(Glyph g)
{
    return "{{" + glyphName(g) + "}}";
}

QString command(Glyph g, const char* name, int value, const char* unit)
{
    return QString("%1 <b>%2</b> – suwak na <b>%3</b>%4").arg(glyph(g), name).arg(value).arg(unit);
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
    switch (press.button) {
    case Button::Forward:
        return command(Glyph::Forward, "Naprzód", v, "");
    case Button::Backward:
        return command(Glyph::Backward, "Do tyłu", v, "");
    case Button::Right:
        return command(Glyph::Right, "W prawo", v, " (stopni)");
    case Button::Left:
        return command(Glyph::Left, "W lewo", v, " (stopni)");
    case Button::Circle:
        return command(Glyph::Circle, "Okrąg", v, " (promień)");
    case Button::Square:
        return command(Glyph::Square, "Kwadrat", v, " (bok)");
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
    }
    return {};
}

}  // namespace helpdocs
