#pragma once

#include "workspace/turtle/CommandPath.h"

#include <optional>
#include <vector>

namespace helpdocs {

// What the child does in the workspace window, one control at a time.
enum class Button {
    Forward,  // the six commands, in TCommand's order: value = the slider's position
    Backward,
    Right,
    Left,
    Circle,
    Square,
    Color,  // a click on the palette strip: value = colour number 0-15
    Background,  // the same with Shift held: the background colour, which clears the sheet
    Width,  // a click on the width strip: value = width 1-8
    PenUp,  // the pen button, from down to up
    PenDown,  // the pen button, from up to down
    Fill,
    Clear,
    Home,
};

struct Press {
    Button button;
    int value = 0;
};

// Presses done `times` times in a row; the pages show a repeat as a loop.
struct Steps {
    int times = 1;
    std::vector<Press> presses;
};

// One lesson for the teacher: the same presses make its numbered steps and its picture.
struct Lesson {
    const char* file;  // the page's and the picture's name, without extension
    const char* title;
    const char* goal;
    const char* tip;  // for the teacher
    std::vector<Steps> steps;
};

// The presses in the order they are done, repeats written out.
std::vector<Press> pressesOf(const Lesson& lesson);

// The command a button gives, for the six.
constexpr std::optional<TCommand> commandOf(Button button)
{
    if (button > Button::Square)
        return std::nullopt;
    return static_cast<TCommand>(button);
}
static_assert(commandOf(Button::Square) == TCommand::Square && !commandOf(Button::Color));

// Whether a press can be done as written: its value lies within what the control offers (a
// command's slider, the strips).
bool doable(const Press& press);

}  // namespace helpdocs
