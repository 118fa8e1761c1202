/*
 * Checks the words, glyphs, tints and small pictures that stand for a program's actions, and the
 * numbered text made of a whole program. Small builders make the actions whose data lies outside
 * the plain value: pen settings, a place, a picture, a button's name and body. One table pairs
 * sample actions with the exact Polish line and glyph, and keeps count of the kinds it has met.
 * The later tests compare tints with the sheet's own palette, try colour indices at and past their
 * ends, and split the program text to look at its numbers and indents.
 */
#include "workspace/program/ProgramTexts.h"

#include "workspace/sheet/Sheet.h"
#include "workspace/sheet/SheetPalette.h"

#include <QImage>

#include <gtest/gtest.h>

#include <numbers>
#include <set>

namespace {

// The settings go into the action's Pen field, not its Value, so the two-argument constructor
// can't make this line.
TAction PenDialogOf(TPenValues pen)
{
    TAction action = TAction(TActionKind::PenDialog);
    action.Pen = pen;
    return action;
}

TAction TurtleDialogOf(TPlace place)
{
    TAction action = TAction(TActionKind::TurtleDialog);
    action.Place = place;
    return action;
}

// An own button's line reads the button's name with its picture.
TAction ButtonOf(const char* name, int picture)
{
    TAction action(TActionKind::OwnButton, picture);
    action.Name = name;
    // A body of one Fill is enough for the table, where the line is just the name. The text file
    // test puts in a body of its own.
    action.Body = std::make_shared<const std::vector<TAction>>(1, TAction(TActionKind::Fill));
    return action;
}

TAction PictureOf()
{
    TAction action = TAction(TActionKind::Picture);
    // A full sheet of pixels, all of the same entry; the expected line has the same words whatever
    // the picture shows.
    action.Picture = std::make_shared<const std::vector<uint8_t>>(TSheet::kPixelCount, 3);
    return action;
}

TEST(ProgramTextsTest, EveryKindReadsAsItsButtonWithItsValue)
{
    using enum TActionKind;
    struct Case {
        TAction action;
        const char* line;
        Glyph glyph;
    };
    // Coordinates are rounded to whole numbers: 25.6 reads 26, and -0.4 reads 0 with no minus
    // sign. A heading is stored in radians and read in degrees without being folded into one turn,
    // so -450 stays -450. For the pen dialog the glyph follows Down, not Mode: modes 0 and 2 with
    // Down 1 both show PenDown.
    const Case cases[] = {
        {TAction(Forward, 100), "Naprzód 100", Glyph::Forward},
        {TAction(Forward, 0), "Naprzód 0", Glyph::Forward},
        {TAction(Backward, 50), "Do tyłu 50", Glyph::Backward},
        {TAction(Right, 90), "W prawo 90", Glyph::Right},
        {TAction(Left, 45), "W lewo 45", Glyph::Left},
        {TAction(Circle, 50), "Okrąg 50", Glyph::Circle},
        {TAction(Square, 30), "Kwadrat 30", Glyph::Square},
        {TAction(Fill), "Wypełnij", Glyph::Fill},
        {TAction(Clear), "Wyczyść", Glyph::Clear},
        {TAction(Home), "Wróć", Glyph::Home},
        // Colour indices, not the numbers the child types: 12 is the starting blue, 8 white.
        {TAction(PenColor, 12), "Kolor: niebieski", Glyph::Color},
        {TAction(PenColor, 4), "Kolor: granatowy", Glyph::Color},
        {TAction(PenColor, 9), "Kolor: czerwony", Glyph::Color},
        {TAction(PenColor, 8), "Kolor: biały", Glyph::Color},
        {TAction(PenColor, 7), "Kolor: szary", Glyph::Color},
        {TAction(PenWidth, 3), "Grubość 3", Glyph::Width},
        {TAction(Background, 11), "Kolor tła: żółty", Glyph::Background},
        {TAction(Pen, 1), "Pisak w dół", Glyph::PenDown},
        {TAction(Pen, 0), "Pisak w górę", Glyph::PenUp},
        {TAction(Shown, 1), "Pokaż postać", Glyph::Shown},
        {TAction(Shown, 0), "Schowaj postać", Glyph::Hidden},
        {TAction(Character, 1), "Postać: jaszczurka", Glyph::Shape},
        {TAction(Character, 2), "Postać: ślimak", Glyph::Shape},
        {TAction(Character, 3), "Postać: żółw", Glyph::Shape},
        {PictureOf(), "Tło z obrazka", Glyph::Picture},
        {PenDialogOf({.Mode = 0, .Down = 1, .Width = 2, .ColorIndex = 12}),
            "Pisak: rysowanie, w dół, grubość 2, niebieski", Glyph::PenDown},
        {PenDialogOf({.Mode = 1, .Down = 0, .Width = 8, .ColorIndex = 0}),
            "Pisak: usuwanie, w górę, grubość 8, czarny", Glyph::PenUp},
        {PenDialogOf({.Mode = 2, .Down = 1, .Width = 1, .ColorIndex = 15}),
            "Pisak: odwracanie, w dół, grubość 1, jasnoszary", Glyph::PenDown},
        // The heading as the child typed it in degrees, through radians and back; halves round.
        {TurtleDialogOf({.X = -40.0, .Y = 25.6, .Heading = 90.0 * std::numbers::pi / 180.0}),
            "Żółw: X -40, Y 26, kierunek 90", Glyph::Turtle},
        {TurtleDialogOf({.X = 0.0, .Y = -0.4, .Heading = -450.0 * std::numbers::pi / 180.0}),
            "Żółw: X 0, Y 0, kierunek -450", Glyph::Turtle},
        {TAction(ScreenDialog, 0), "Ekran, kolor tła: czarny", Glyph::Background},
        {ButtonOf("Domek", 2), "Domek", Glyph::House},
        {ButtonOf("żółw7", 5), "żółw7", Glyph::Tree},
        {ButtonOf("gwiazda", 0), "gwiazda", Glyph::Star},
    };
    std::set<TActionKind> covered;
    for (const Case& c : cases) {
        EXPECT_EQ(TProgramTexts::Line(c.action), QString::fromUtf8(c.line)) << c.line;
        EXPECT_EQ(TProgramTexts::LineGlyph(c.action), c.glyph) << c.line;
        covered.insert(c.action.Kind);
    }
    // Walks the enum by number, so a kind added between Forward and OwnButton fails here until the
    // table has a row for it.
    for (int kind = static_cast<int>(Forward); kind <= static_cast<int>(OwnButton); ++kind)
        EXPECT_TRUE(covered.contains(static_cast<TActionKind>(kind))) << "kind " << kind;
}

TEST(ProgramTextsTest, ColourLinesShowTheirColourInTheGlyph)
{
    using enum TActionKind;
    for (const TAction& action : {TAction(PenColor, 9), TAction(Background, 14), TAction(ScreenDialog, 1)}) {
        // The index goes through EntryOfIndex before it picks from kColors, because palette
        // entries are not in the order of colour indices.
        const QColor sheet
            = QColor::fromRgb(TSheetPalette::kColors[TSheetPalette::EntryOfIndex(action.Value)]);
        EXPECT_EQ(TProgramTexts::LineTint(action), sheet);
        // The pixel looked at below, 30 across and 34 down, belongs to a picture of size 48; with
        // another size or a redrawn glyph it has to be chosen again.
        const QImage picture = TProgramTexts::LinePicture(action, 48).toImage();
        // The middle of the drop, low on the sheet's page: both painted in the tint.
        EXPECT_EQ(QColor(picture.pixel(30, 34)).rgb(), sheet.rgb())
            << TProgramTexts::Line(action).toStdString();
    }
    // An invalid QColor is how a line without a colour says it has no tint.
    EXPECT_FALSE(TProgramTexts::LineTint(TAction(Forward, 10)).isValid());
    // Two colours make two pictures.
    EXPECT_NE(TProgramTexts::LinePicture(TAction(PenColor, 9), 24).toImage(),
        TProgramTexts::LinePicture(TAction(PenColor, 10), 24).toImage());
}

TEST(ProgramTextsTest, ColourNamesFollowTheColourIndexAndStopAtItsEnd)
{
    // A set keeps equal names once, so two colours sharing a name would leave 15 instead of 16.
    std::set<QString> names;
    for (int index = 0; index < TSheetPalette::kColorCount; ++index)
        names.insert(TProgramTexts::ColorName(index));
    EXPECT_EQ(names.size(), 16u);
    // -1 and 16 lie just outside the indices 0 to 15 and give an empty name.
    EXPECT_EQ(TProgramTexts::ColorName(-1), QString());
    EXPECT_EQ(TProgramTexts::ColorName(16), QString());
    // Color takes an index, so the number 1 is turned into one first; the result must be pure red.
    EXPECT_EQ(TProgramTexts::Color(TSheetPalette::ColorNumberToIndex(1)), QColor(255, 0, 0));
    EXPECT_FALSE(TProgramTexts::Color(16).isValid());
}

TEST(ProgramTextsTest, TheTextFileNumbersEveryLineWithTheNumbersAligned)
{
    EXPECT_EQ(TProgramTexts::ProgramText({}), QString());
    std::vector<TAction> actions(10, TAction(TActionKind::Forward, 10));
    actions[1] = TAction(TActionKind::Right, 90);
    actions[9] = TAction(TActionKind::PenColor, 12);
    const QStringList lines = TProgramTexts::ProgramText(actions).split('\n');
    // Every line ends with a line break, the last one too, so splitting ten lines gives eleven
    // parts, the final one empty.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QString::fromUtf8(" 1. Naprzód 10"));
    EXPECT_EQ(lines[1], QString::fromUtf8(" 2. W prawo 90"));
    EXPECT_EQ(lines[9], QString::fromUtf8("10. Kolor: niebieski"));
    EXPECT_EQ(lines[10], QString());

    // An own button's lines under its words, unnumbered and a step further in.
    TAction button = ButtonOf("domek", 2);
    // The body is shared and const, so the button gets a new vector in place of the builder's.
    button.Body = std::make_shared<const std::vector<TAction>>(
        std::vector<TAction>{TAction(TActionKind::Square, 40), TAction(TActionKind::Right, 30)});
    const std::vector<TAction> withButton{
        TAction(TActionKind::Forward, 10), button, TAction(TActionKind::Left, 45)};
    // The button counts as one line: it is 2 and the next action is 3, whatever its body holds.
    // With three numbered lines no padding is needed; words start after three characters, and body
    // lines after six spaces.
    EXPECT_EQ(TProgramTexts::ProgramText(withButton).split('\n'),
        (QStringList{QString::fromUtf8("1. Naprzód 10"), "2. " + TProgramTexts::Line(button),
            QString::fromUtf8("      Kwadrat 40"), QString::fromUtf8("      W prawo 30"),
            QString::fromUtf8("3. W lewo 45"), QString()}));
}

}  // namespace
