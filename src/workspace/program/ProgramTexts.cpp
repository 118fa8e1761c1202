/*
 * Gives an action the words, glyph and tint that stand for it as a line, and writes a whole
 * program as numbered text. The action's kind is looked up in the action table; the row found says
 * which of the action's fields to read and how to show them. Numbers out of range are handled here
 * rather than used as indices, so an action with odd values still gets a line.
 */
#include "workspace/program/ProgramTexts.h"

#include "workspace/program/ActionTable.h"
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

// The texts hold Polish letters as UTF-8 bytes, so they are decoded as such.
QString Words(const char* text)
{
    return QString::fromUtf8(text);
}

// `first` is the number that the first name stands for: characters count from 1, so 1 gives
// names[0]. A number without a name is shown as digits.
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
    // Rounded, not cut: a heading of 90 that comes back from radians as 89.999999 would otherwise
    // read 89.
    return static_cast<int>(std::lround(value));
}

QString PenValues(const TPenValues& pen)
{
    // Each arg fills the lowest markers still left, so the calls must keep the order of the
    // markers.
    return Words("%1, %2, grubość %3, %4")
        .arg(Named(kPenModes, pen.Mode), Words(pen.Down ? "w dół" : "w górę"))
        .arg(pen.Width)
        .arg(TProgramTexts::ColorName(pen.ColorIndex));
}

QString PlaceValues(const TPlace& place)
{
    // The heading is kept in radians and shown in degrees: pi / 2 reads as 90.
    return Words("X %1, Y %2, kierunek %3")
        .arg(Whole(place.X))
        .arg(Whole(place.Y))
        .arg(Whole(place.Heading * 180.0 / std::numbers::pi));
}

QString ValueLine(const TActionEntry& row, int value)
{
    switch (row.Shows) {
    case TValueText::Number:
        return Words(row.Word) + ' ' + QString::number(value);
    case TValueText::Color:
        return Words(row.Word) + ' ' + TProgramTexts::ColorName(value);
    case TValueText::Character:
        return Words(row.Word) + ' ' + Named(kCharacterNames, value, 1);
    case TValueText::Switch:
        return Words(value ? row.WordOn : row.Word);
    }
    // A value with no case above still gets its word.
    return Words(row.Word);
}

}  // namespace

QString TProgramTexts::Line(const TAction& action)
{
    const TActionEntry* row = ActionEntry(action.Kind);
    // A kind that the table does not know reads as a question mark.
    if (!row)
        return QString("?");
    switch (row->Fields) {
    case TActionFields::None:
    case TActionFields::Picture:
        return Words(row->Word);
    case TActionFields::Value:
        return ValueLine(*row, action.Value);
    case TActionFields::Pen:
        return Words(row->Word) + ' ' + PenValues(action.Pen);
    case TActionFields::Place:
        return Words(row->Word) + ' ' + PlaceValues(action.Place);
    case TActionFields::Button:
        // An own button is called by the name stored in its action, not by the table's word.
        return QString::fromStdString(action.Name);
    }
    return QString("?");
}

Glyph TProgramTexts::LineGlyph(const TAction& action)
{
    const TActionEntry* row = ActionEntry(action.Kind);
    if (!row)
        return Glyph::Program;
    switch (row->Fields) {
    case TActionFields::Pen:
        return action.Pen.Down ? row->ImageOn : row->Image;
    case TActionFields::Button:
        return ButtonGlyph(action.Value);
    default:
        // Only a switch has an "on" image; for other lines a value other than 0 is just a value.
        return row->Shows == TValueText::Switch && action.Value ? row->ImageOn : row->Image;
    }
}

QColor TProgramTexts::LineTint(const TAction& action)
{
    const TActionEntry* row = ActionEntry(action.Kind);
    // Lines that show no colour, and colour numbers that are not valid, give an invalid QColor.
    return row && row->Shows == TValueText::Color ? Color(action.Value) : QColor();
}

QPixmap TProgramTexts::LinePicture(const TAction& action, int size)
{
    return TGlyphs::Pixmap(LineGlyph(action), size, LineTint(action));
}

QString TProgramTexts::ProgramText(std::span<const TAction> actions)
{
    // Numbers are padded to the width of the largest, so the words line up: among 12 lines the
    // third starts with " 3. ". The 2 added below is for the dot and the space.
    const int digits = static_cast<int>(QString::number(actions.size()).size());
    // An own button's lines stand under its words, a step further in, as the panel opens it.
    const QString under(digits + 2 + kButtonLineIndent, ' ');
    QString text;
    for (size_t i = 0; i < actions.size(); ++i) {
        // The words are joined on after arg, so a percent sign in a button's name stays as it is.
        text += QString("%1. ").arg(static_cast<qulonglong>(i + 1), digits) + Line(actions[i]) + '\n';
        for (const TAction& line : ButtonLines(actions[i]))
            text += under + Line(line) + '\n';
    }
    return text;
}

// The span looks into the action's Body, so it must not be used after that is gone.
std::span<const TAction> TProgramTexts::ButtonLines(const TAction& action)
{
    if (action.Kind != TActionKind::OwnButton || !action.Body)
        return {};
    return *action.Body;
}

QString TProgramTexts::ColorName(int colorIndex)
{
    // A colour number is first turned into its palette entry, the order the names are in; it must
    // be checked before that.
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
    // A picture number out of range falls back to the first glyph, so the line keeps an image.
    return picture >= 0 && picture < TAction::kButtonPictures ? kButtonGlyphs[static_cast<size_t>(picture)]
                                                              : kButtonGlyphs[0];
}
