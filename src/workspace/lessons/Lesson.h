#pragma once

#include "workspace/program/Action.h"
#include "workspace/turtle/CommandPath.h"

#include <QString>

#include <optional>
#include <vector>

// The teacher's lessons as plain data: the help draws their steps and pictures from them, and the
// workspace checks a child's presses against them, so both read the same presses. Constant data
// and pure functions; any thread (the words need no QGuiApplication).
namespace lessons {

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

    bool operator==(const Press&) const = default;
};

// Presses done `times` times in a row; the pages show a repeat as a loop.
struct Steps {
    int times = 1;
    std::vector<Press> presses;
};

// One lesson for the teacher: the same presses make its numbered steps and its picture.
struct Lesson {
    const char* file;  // the page's and the picture's name, without extension; names the lesson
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

// The action the window puts into the page's program for a press.
TAction actionOf(const Press& press);

// The control's name as the child reads it on the button or beside the strip ("Naprzód",
// "Kolor pisaka", "Podnieś pisak"); the help's steps name the control with these words too.
QString buttonName(Button button);
// A press in a few words, as a line of a lesson reads: the control's name and the value it is
// done with ("Naprzód 50", "Kolor pisaka: czerwony", "Grubość pisaka: 4", "Wyczyść").
QString pressWords(const Press& press);

}  // namespace lessons
