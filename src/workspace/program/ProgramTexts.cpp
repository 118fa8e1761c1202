#include "workspace/program/ProgramTexts.h"

#include "workspace/controls/CommandTable.h"
#include "workspace/sheet/SheetPalette.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// By palette entry, the order of TSheetPalette::kColors.
constexpr std::array<const char*, TSheetPalette::kColorCount> kColorNames{
    "czarny",
    "bordowy",
    "zielony",
    "oliwkowy",
    "granatowy",
    "fioletowy",
    "morski",
    "jasnoszary",
    "szary",
    "czerwony",
    "jasnozielony",
    "żółty",
    "niebieski",
    "różowy",
    "błękitny",
    "biały",
};

// By an own button's picture number; stored in files, so only ever added to.
constexpr std::array<Glyph, TAction::kButtonPictures> kButtonGlyphs{
    Glyph::Star, Glyph::Heart, Glyph::House, Glyph::Flower, Glyph::Sun, Glyph::Tree};

// By character number 1-3, as the character dialog names its pictures.
constexpr std::array<const char*, 3> kCharacterNames{"jaszczurka", "ślimak", "żółw"};

// By pen mode, as the pen dialog's choices read.
constexpr std::array<const char*, 3> kPenModes{"rysowanie", "usuwanie", "odwracanie"};

QString Words(const char* text)
{
    return QString::fromUtf8(text);
}

QString WithValue(const char* text, int value)
{
    return Words(text) + ' ' + QString::number(value);
}

template <size_t N>
QString Named(const std::array<const char*, N>& names, int value, int first = 0)
{
    const int at = value - first;
    return at >= 0 && at < static_cast<int>(N) ? Words(names[static_cast<size_t>(at)])
                                               : QString::number(value);
}

// A value the child typed comes back as typed, though its heading went through radians.
int Whole(double value)
{
    return static_cast<int>(std::lround(value));
}

QString PenDialogLine(const TPenValues& pen)
{
    return Words("Pisak: %1, %2, grubość %3, %4")
        .arg(Named(kPenModes, pen.Mode), Words(pen.Down ? "w dół" : "w górę"))
        .arg(pen.Width)
        .arg(TProgramTexts::ColorName(pen.ColorIndex));
}

QString TurtleDialogLine(const TPlace& place)
{
    return Words("Żółw: X %1, Y %2, kierunek %3")
        .arg(Whole(place.X))
        .arg(Whole(place.Y))
        .arg(Whole(place.Heading * 180.0 / std::numbers::pi));
}

}  // namespace

QString TProgramTexts::Line(const TAction& action)
{
    const int value = action.Value;
    if (const auto command = TAction::CommandOf(action.Kind))
        return WithValue(CommandEntry(*command).Word, value);
    switch (action.Kind) {
    case TActionKind::Forward:
    case TActionKind::Backward:
    case TActionKind::Right:
    case TActionKind::Left:
    case TActionKind::Circle:
    case TActionKind::Square:
        break;  // the six commands, read from their table above
    case TActionKind::Fill:
        return Words("Wypełnij");
    case TActionKind::Clear:
        return Words("Wyczyść");
    case TActionKind::Home:
        return Words("Wróć");
    case TActionKind::PenColor:
        return Words("Kolor: ") + ColorName(value);
    case TActionKind::PenWidth:
        return WithValue("Grubość", value);
    case TActionKind::Background:
        return Words("Kolor tła: ") + ColorName(value);
    case TActionKind::Pen:
        return Words(value ? "Pisak w dół" : "Pisak w górę");
    case TActionKind::Shown:
        return Words(value ? "Pokaż postać" : "Schowaj postać");
    case TActionKind::Character:
        return Words("Postać: ") + Named(kCharacterNames, value, 1);
    case TActionKind::Picture:
        return Words("Tło z obrazka");
    case TActionKind::PenDialog:
        return PenDialogLine(action.Pen);
    case TActionKind::TurtleDialog:
        return TurtleDialogLine(action.Place);
    case TActionKind::ScreenDialog:
        return Words("Ekran, kolor tła: ") + ColorName(value);
    case TActionKind::OwnButton:
        return QString::fromStdString(action.Name);
    }
    return QString("?");
}

Glyph TProgramTexts::LineGlyph(const TAction& action)
{
    if (const auto command = TAction::CommandOf(action.Kind))
        return CommandEntry(*command).Image;
    switch (action.Kind) {
    case TActionKind::Forward:
    case TActionKind::Backward:
    case TActionKind::Right:
    case TActionKind::Left:
    case TActionKind::Circle:
    case TActionKind::Square:
        break;  // the six commands, read from their table above
    case TActionKind::Fill:
        return Glyph::Fill;
    case TActionKind::Clear:
        return Glyph::Clear;
    case TActionKind::Home:
        return Glyph::Home;
    case TActionKind::PenColor:
        return Glyph::Color;
    case TActionKind::PenWidth:
        return Glyph::Width;
    case TActionKind::Background:
    case TActionKind::ScreenDialog:
        return Glyph::Background;
    case TActionKind::Pen:
        return action.Value ? Glyph::PenDown : Glyph::PenUp;
    case TActionKind::Shown:
        return action.Value ? Glyph::Shown : Glyph::Hidden;
    case TActionKind::Character:
        return Glyph::Shape;
    case TActionKind::Picture:
        return Glyph::Picture;
    case TActionKind::PenDialog:
        return action.Pen.Down ? Glyph::PenDown : Glyph::PenUp;
    case TActionKind::TurtleDialog:
        return Glyph::Turtle;
    case TActionKind::OwnButton:
        return ButtonGlyph(action.Value);
    }
    return Glyph::Program;
}

QColor TProgramTexts::LineTint(const TAction& action)
{
    switch (action.Kind) {
    case TActionKind::PenColor:
    case TActionKind::Background:
    case TActionKind::ScreenDialog:
        return Color(action.Value);
    default:
        return {};
    }
}

QPixmap TProgramTexts::LinePicture(const TAction& action, int size)
{
    return TGlyphs::Pixmap(LineGlyph(action), size, LineTint(action));
}

QString TProgramTexts::ProgramText(std::span<const TAction> actions)
{
    const int digits = static_cast<int>(QString::number(actions.size()).size());
    // An own button's lines stand under its words, a step further in, as the panel opens it.
    const QString under(digits + 2 + kButtonLineIndent, ' ');
    QString text;
    for (size_t i = 0; i < actions.size(); ++i) {
        text += QString("%1. ").arg(static_cast<qulonglong>(i + 1), digits) + Line(actions[i]) + '\n';
        for (const TAction& line : ButtonLines(actions[i]))
            text += under + Line(line) + '\n';
    }
    return text;
}

std::span<const TAction> TProgramTexts::ButtonLines(const TAction& action)
{
    if (action.Kind != TActionKind::OwnButton || !action.Body)
        return {};
    return *action.Body;
}

QString TProgramTexts::ColorName(int colorIndex)
{
    return TSheetPalette::ValidColor(colorIndex) ? Words(kColorNames[TSheetPalette::EntryOfIndex(colorIndex)])
                                                 : QString();
}

QColor TProgramTexts::Color(int colorIndex)
{
    return TSheetPalette::ValidColor(colorIndex)
        ? QColor::fromRgb(TSheetPalette::kColors[TSheetPalette::EntryOfIndex(colorIndex)])
        : QColor();
}

Glyph TProgramTexts::ButtonGlyph(int picture)
{
    return picture >= 0 && picture < TAction::kButtonPictures ? kButtonGlyphs[static_cast<size_t>(picture)]
                                                              : kButtonGlyphs[0];
}
