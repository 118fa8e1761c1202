/*
 * Turns a lesson's presses into the forms the rest of the program needs: a flat list, a range
 * check, an action for the page's program and Polish words. Wherever a button is handled,
 * commandOf sorts out the six commands first, whose limit and word come from the command table,
 * and a switch deals with the other controls. The functions keep no state, so they can be called
 * in any order.
 */
#include "workspace/lessons/Lesson.h"

#include "workspace/controls/CommandTable.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/sheet/SheetPalette.h"

namespace lessons {

std::vector<Press> pressesOf(const Lesson& lesson)
{
    std::vector<Press> presses;
    // Blocks follow one another and each is repeated whole: {1, {A, B}} and then {2, {C, D}} gives
    // A B C D C D. A block with times of 0 or less adds nothing.
    for (const Steps& steps : lesson.steps)
        for (int i = 0; i < steps.times; ++i)
            presses.insert(presses.end(), steps.presses.begin(), steps.presses.end());
    return presses;
}

bool doable(const Press& press)
{
    const auto within = [&](int low, int high) { return press.value >= low && press.value <= high; };
    // Both ends are included, so a command may be 0; a width starts at 1 and refuses 0.
    if (const auto command = commandOf(press.button))
        return within(0, CommandEntry(*command).Maximum);
    switch (press.button) {
    case Button::Color:
    case Button::Background:
        return within(0, 15);
    case Button::Width:
        return within(1, 8);
    // The remaining buttons carry no value, so whatever stands in value is not looked at.
    default:
        return true;
    }
}

// Takes the value as it is, without a range check; doable is the one that tests it.
TAction actionOf(const Press& press)
{
    if (const auto command = commandOf(press.button))
        return {TAction::KindOf(*command), press.value};
    switch (press.button) {
    // The strips take colour numbers, as the child sees them; the program keeps colour indices.
    case Button::Color:
        return {TActionKind::PenColor, TSheetPalette::ColorNumberToIndex(press.value)};
    case Button::Background:
        return {TActionKind::Background, TSheetPalette::ColorNumberToIndex(press.value)};
    case Button::Width:
        return {TActionKind::PenWidth, press.value};
    case Button::PenUp:
        return {TActionKind::Pen, 0};
    case Button::PenDown:
        return {TActionKind::Pen, 1};
    case Button::Fill:
        return {TActionKind::Fill};
    case Button::Clear:
        return {TActionKind::Clear};
    default:  // the six commands, above
        return {TActionKind::Home};
    }
}

QString buttonName(Button button)
{
    if (const auto command = commandOf(button))
        return QString::fromUtf8(CommandEntry(*command).Word);
    switch (button) {
    case Button::Color:
        return QString::fromUtf8("Kolor pisaka");
    case Button::Background:
        return QString::fromUtf8("Kolor tła");
    case Button::Width:
        return QString::fromUtf8("Grubość pisaka");
    case Button::PenUp:
        return QString::fromUtf8("Podnieś pisak");
    case Button::PenDown:
        return QString::fromUtf8("Opuść pisak");
    case Button::Fill:
        return QString::fromUtf8("Wypełnij");
    case Button::Clear:
        return QString::fromUtf8("Wyczyść");
    default:  // the six commands, above
        return QString::fromUtf8("Wróć");
    }
}

QString pressWords(const Press& press)
{
    const QString name = buttonName(press.button);
    if (commandOf(press.button))
        return QString("%1 %2").arg(name).arg(press.value);
    switch (press.button) {
    case Button::Color:
    case Button::Background:
        // One arg call with both texts fills %1 and %2 in a single pass, so nothing inside the
        // name can be taken for a marker.
        return QString("%1: %2").arg(
            name, TProgramTexts::ColorName(TSheetPalette::ColorNumberToIndex(press.value)));
    case Button::Width:
        return QString("%1: %2").arg(name).arg(press.value);
    default:
        return name;
    }
}

}  // namespace lessons
