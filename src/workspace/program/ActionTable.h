#pragma once

#include "workspace/controls/CommandTable.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/program/Action.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/sheet/SheetPalette.h"

#include <array>
#include <cstddef>
#include <cstdint>

// What of a TAction a kind keeps, and so what follows its kind byte in a notebook file. A kind's
// fields never change: a new kind, or new fields, come with a new file version, so a reader never
// meets bytes it cannot size.
enum class TActionFields : uint8_t {
    None,
    Value,
    Picture,  // the whole sheet
    Pen,  // the pen dialog's values
    Place,  // the turtle dialog's values
    Button,  // an own button: Value (its picture), Name and Body
};

// How a line shows the Value of a kind that keeps one, after its word.
enum class TValueText : uint8_t {
    Number,  // "Naprzód 100"
    Color,  // a colour index, by its name, and the line's glyph in that colour: "Kolor: niebieski"
    Character,  // the character by its name: "Postać: żółw"
    Switch,  // 0 or 1, each with its own words and glyph: "Pisak w górę", "Pisak w dół"
};

// One kind of action as a line of the page's program shows it and as a file keeps it. What the
// action does is no part of it: that is TActionPlayer::Perform's alone. Texts are UTF-8.
struct TActionEntry {
    TActionKind Kind;
    // The line's first words ("Naprzód" in "Naprzód 100"); for a switch, its words at 0. An own
    // button's line reads the button's name instead.
    const char* Word;
    // The line's picture; for a switch, its picture at 0.
    Glyph Image;
    // A switch's words and picture at 1; the pen dialog's picture when its pen is down.
    const char* WordOn = nullptr;
    Glyph ImageOn = Image;
    TActionFields Fields = TActionFields::None;
    TValueText Shows = TValueText::Number;
    // The range of Value, for a kind that keeps one.
    int32_t Min = 0;
    int32_t Max = 0;

    static constexpr int32_t kLastColor = TSheetPalette::kColorCount - 1;
    // A command's row, from what its button and slider are.
    static constexpr TActionEntry CommandRow(TCommand command);
};

constexpr TActionEntry TActionEntry::CommandRow(TCommand command)
{
    const TCommandEntry& entry = CommandEntry(command);
    return {.Kind = TAction::KindOf(command),
        .Word = entry.Word,
        .Image = entry.Image,
        .Fields = TActionFields::Value,
        .Max = entry.Maximum};
}

// The one table of the kinds of action, in TActionKind's order: the program's lines are worded
// and pictured by it, actions are range-checked by it and the notebook file sizes their fields
// by it. The six commands' rows are read from kCommandTable. Constant data; any thread.
inline constexpr std::array<TActionEntry, 20> kActionTable{{
    TActionEntry::CommandRow(TCommand::Forward),
    TActionEntry::CommandRow(TCommand::Backward),
    TActionEntry::CommandRow(TCommand::Right),
    TActionEntry::CommandRow(TCommand::Left),
    TActionEntry::CommandRow(TCommand::Circle),
    TActionEntry::CommandRow(TCommand::Square),
    {.Kind = TActionKind::Fill, .Word = "Wypełnij", .Image = Glyph::Fill},
    {.Kind = TActionKind::Clear, .Word = "Wyczyść", .Image = Glyph::Clear},
    {.Kind = TActionKind::Home, .Word = "Wróć", .Image = Glyph::Home},
    {.Kind = TActionKind::PenColor,
        .Word = "Kolor:",
        .Image = Glyph::Color,
        .Fields = TActionFields::Value,
        .Shows = TValueText::Color,
        .Max = TActionEntry::kLastColor},
    {.Kind = TActionKind::PenWidth,
        .Word = "Grubość",
        .Image = Glyph::Width,
        .Fields = TActionFields::Value,
        .Min = 1,
        .Max = TSheet::kMaxPenWidth},
    {.Kind = TActionKind::Background,
        .Word = "Kolor tła:",
        .Image = Glyph::Background,
        .Fields = TActionFields::Value,
        .Shows = TValueText::Color,
        .Max = TActionEntry::kLastColor},
    {.Kind = TActionKind::Pen,
        .Word = "Pisak w górę",
        .Image = Glyph::PenUp,
        .WordOn = "Pisak w dół",
        .ImageOn = Glyph::PenDown,
        .Fields = TActionFields::Value,
        .Shows = TValueText::Switch,
        .Max = 1},
    {.Kind = TActionKind::Shown,
        .Word = "Schowaj postać",
        .Image = Glyph::Hidden,
        .WordOn = "Pokaż postać",
        .ImageOn = Glyph::Shown,
        .Fields = TActionFields::Value,
        .Shows = TValueText::Switch,
        .Max = 1},
    {.Kind = TActionKind::Character,
        .Word = "Postać:",
        .Image = Glyph::Shape,
        .Fields = TActionFields::Value,
        .Shows = TValueText::Character,
        .Min = 1,
        .Max = 3},
    {.Kind = TActionKind::Picture,
        .Word = "Tło z obrazka",
        .Image = Glyph::Picture,
        .Fields = TActionFields::Picture},
    {.Kind = TActionKind::PenDialog,
        .Word = "Pisak:",
        .Image = Glyph::PenUp,
        .ImageOn = Glyph::PenDown,
        .Fields = TActionFields::Pen},
    {.Kind = TActionKind::TurtleDialog,
        .Word = "Żółw:",
        .Image = Glyph::Turtle,
        .Fields = TActionFields::Place},
    {.Kind = TActionKind::ScreenDialog,
        .Word = "Ekran, kolor tła:",
        .Image = Glyph::Background,
        .Fields = TActionFields::Value,
        .Shows = TValueText::Color,
        .Max = TActionEntry::kLastColor},
    // Its line reads the button's name and shows the button's own picture (TProgramTexts::ButtonGlyph),
    // not these.
    {.Kind = TActionKind::OwnButton,
        .Word = "",
        .Image = Glyph::MakeButton,
        .Fields = TActionFields::Button,
        .Max = TAction::kButtonPictures - 1},
}};

// A kind's row; none for a number no kind has, as a damaged file may hold.
constexpr const TActionEntry* ActionEntry(TActionKind kind)
{
    const auto at = static_cast<std::size_t>(kind) - static_cast<std::size_t>(TActionKind::Forward);
    return at < kActionTable.size() ? &kActionTable[at] : nullptr;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kActionTable.size(); ++i)
            if (kActionTable[i].Kind != static_cast<TActionKind>(i + 1))
                return false;
        return kActionTable.back().Kind == TActionKind::OwnButton;
    }(),
    "the rows stand in TActionKind's order, one for each kind, up to the last");
