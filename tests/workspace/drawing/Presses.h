/*
 * Small builders let a test write a program as a list of TAction values, which Times repeats, Then
 * joins and Drawn runs into a TDrawing. The place of an action in the finished list is the line
 * number the tests expect back, so the order is kept and an own button counts as one action
 * whatever its body holds.
 */
#pragma once

#include "workspace/drawing/Drawing.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/sheet/Sheet.h"

#include <initializer_list>
#include <memory>
#include <vector>

// Programs written as a child presses them: {F(100), R(90), ...}.
namespace presses {

inline TAction F(int value)
{
    return {TActionKind::Forward, value};
}
inline TAction B(int value)
{
    return {TActionKind::Backward, value};
}
inline TAction R(int value)
{
    return {TActionKind::Right, value};
}
inline TAction L(int value)
{
    return {TActionKind::Left, value};
}
inline TAction C(int value)
{
    return {TActionKind::Circle, value};
}
inline TAction S(int value)
{
    return {TActionKind::Square, value};
}
inline TAction Fill()
{
    return {TActionKind::Fill};
}
inline TAction Clear()
{
    return {TActionKind::Clear};
}
// Pen up and pen down are one kind of action, told apart by the value: 0 lifts, 1 lowers.
inline TAction PenUp()
{
    return {TActionKind::Pen, 0};
}
inline TAction PenDown()
{
    return {TActionKind::Pen, 1};
}
inline TAction Width(int width)
{
    return {TActionKind::PenWidth, width};
}
inline TAction Background(int index)
{
    return {TActionKind::Background, index};
}

// Only the mode is set; the other pen settings stay as the TAction constructor leaves them.
inline TAction PenMode(int mode)
{
    TAction pen(TActionKind::PenDialog);
    pen.Pen.Mode = mode;
    return pen;
}
// A picture of one palette entry laid on the sheet.
inline TAction Picture(uint8_t entry)
{
    TAction picture(TActionKind::Picture);
    picture.Picture = std::make_shared<const std::vector<uint8_t>>(TSheet::kPixelCount, entry);
    return picture;
}

// The colour index a child knows by this name.
inline int ColorNamed(const char* name)
{
    // The name has to equal the program's own text for one of the 16 indices, Polish letters
    // included; otherwise the result is -1.
    for (int index = 0; index < 16; ++index)
        if (TProgramTexts::ColorName(index) == QString::fromUtf8(name))
            return index;
    return -1;
}
inline TAction Color(const char* name)
{
    return {TActionKind::PenColor, ColorNamed(name)};
}

// The body moves into a shared constant list, so copies of the action, as Times makes, point to
// one body.
inline TAction Own(std::vector<TAction> body)
{
    TAction button(TActionKind::OwnButton, 0);
    button.Name = "mój";
    button.Body = std::make_shared<const std::vector<TAction>>(std::move(body));
    return button;
}

// The lines one after another, `times` times.
inline std::vector<TAction> Times(int times, std::initializer_list<TAction> lines)
{
    std::vector<TAction> all;
    for (int i = 0; i < times; ++i)
        all.insert(all.end(), lines);
    return all;
}

// Takes the first list by value, so a shared constant such as kSquare is left unchanged.
inline std::vector<TAction> Then(std::vector<TAction> first, const std::vector<TAction>& lines)
{
    first.insert(first.end(), lines.begin(), lines.end());
    return first;
}

// Each call starts from a fresh default turtle, so two drawings never influence one another.
inline TDrawing Drawn(const std::vector<TAction>& actions)
{
    return TDrawing::Of(TurtleState{}, actions);
}

}  // namespace presses
