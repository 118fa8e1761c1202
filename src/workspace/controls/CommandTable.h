#pragma once

#include "workspace/controls/ControlTable.h"
#include "workspace/glyphs/Glyphs.h"
#include "workspace/turtle/CommandPath.h"

#include <array>
#include <cstddef>

// One of the six commands as the child meets it: its button beside the sheet, the slider that
// sizes it, and the word its program line starts with. Texts are UTF-8.
struct TCommandEntry {
    TCommand Command;
    Control Button;
    // The button's hint and the first word of the line a press adds to the page's program
    // ("Naprzód" in "Naprzód 100"): the line reads as the button the child pressed.
    const char* Word;
    Glyph Image;  // the button's picture, and the picture beside its program lines
    int Maximum;  // the slider goes from 0 to this
    int Position;  // the slider's position when the window opens
    int Tick;  // a tick below the slider every this many
    const char* Unit;  // what the position measures, as the help names it after a value; may be empty
};

// The one table of the six commands, in TCommand's order: the window builds their buttons and
// sliders from it, the page's program names and bounds their lines by it, and the help describes
// them with it. Constant data; any thread.
inline constexpr std::array<TCommandEntry, 6> kCommandTable{{
    {TCommand::Forward, Control::ForwardBtn, "Naprzód", Glyph::Forward, 100, 100, 10, ""},
    {TCommand::Backward, Control::BackwardBtn, "Do tyłu", Glyph::Backward, 100, 100, 10, ""},
    {TCommand::Right, Control::RightBtn, "W prawo", Glyph::Right, 90, 90, 15, "stopni"},
    {TCommand::Left, Control::LeftBtn, "W lewo", Glyph::Left, 90, 90, 15, "stopni"},
    {TCommand::Circle, Control::CircleBtn, "Okrąg", Glyph::Circle, 100, 50, 10, "promień"},
    {TCommand::Square, Control::SquareBtn, "Kwadrat", Glyph::Square, 100, 50, 10, "bok"},
}};

constexpr const TCommandEntry& CommandEntry(TCommand command)
{
    return kCommandTable[static_cast<std::size_t>(command)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kCommandTable.size(); ++i)
            if (kCommandTable[i].Command != static_cast<TCommand>(i))
                return false;
        return kCommandTable.back().Command == TCommand::Square;
    }(),
    "the rows stand in TCommand's order, one for each command");
