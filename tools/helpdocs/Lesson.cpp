/*
 * Writes a lesson's repeated steps out as single presses, and checks a press's value against the
 * range of its control.
 */
#include "Lesson.h"

#include "workspace/controls/CommandTable.h"

namespace helpdocs {

std::vector<Press> pressesOf(const Lesson& lesson)
{
    std::vector<Press> presses;
    // Two presses with times 3 give six entries; times 0 or less gives none.
    for (const Steps& steps : lesson.steps)
        for (int i = 0; i < steps.times; ++i)
            presses.insert(presses.end(), steps.presses.begin(), steps.presses.end());
    return presses;
}

bool doable(const Press& press)
{
    const auto within = [&](int low, int high) { return press.value >= low && press.value <= high; };
    if (const auto command = commandOf(press.button))
        return within(0, CommandEntry(*command).Maximum);
    switch (press.button) {
    case Button::Color:
    case Button::Background:
        return within(0, 15);
    case Button::Width:
        return within(1, 8);
    // The remaining buttons have no range, so whatever value they carry passes.
    default:
        return true;
    }
}

}  // namespace helpdocs
