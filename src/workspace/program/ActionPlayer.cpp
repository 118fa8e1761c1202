/*
 * Carries out one action on a turtle and sheet owned by the caller and keeps nothing between
 * calls. Perform runs an own button by calling itself for each inner line, draws a command along a
 * planned path before moving the turtle, and leaves other kinds to PerformAtOnce. The turtle
 * record decides the pen and background, so TakePen copies them to the sheet before drawing and
 * after changes.
 */
#include "workspace/program/ActionPlayer.h"

#include "workspace/sheet/SheetPalette.h"

#include <algorithm>

void TActionPlayer::TakePen(const TurtleState& turtle, TSheet& sheet)
{
    if (TSheetPalette::ValidColor(turtle.ColorIndex))
        sheet.SetPenColor(TSheetPalette::EntryOfIndex(turtle.ColorIndex));
    sheet.SetPenWidth(turtle.PenWidth);
    if (TSheetPalette::ValidColor(turtle.BackgroundIndex))
        sheet.SetBackground(TSheetPalette::EntryOfIndex(turtle.BackgroundIndex));
}

bool TActionPlayer::Changes(const TAction& action, const TurtleState& turtle, const TSheet& sheet)
{
    if (TAction::IsCommand(action.Kind))
        return action.Value != 0;
    // The action is tried on copies, with no observer, so the page and any trace stay untouched.
    // Only the net result counts: an own button whose lines cancel each other out changes nothing.
    TurtleState after = turtle;
    TSheet changed = sheet;
    Perform(action, after, changed);
    return after != turtle || !std::ranges::equal(changed.AllPixels(), sheet.AllPixels());
}

void TActionPlayer::Perform(const TAction& action, TurtleState& turtle, TSheet& sheet, TTraceObserver* trace)
{
    if (action.Kind == TActionKind::OwnButton) {
        // Returning before LineBegins means an observer meets only the inner lines. A button
        // without a body runs none.
        if (action.Body)
            for (const TAction& line : *action.Body)
                Perform(line, turtle, sheet, trace);
        TakePen(turtle, sheet);
        return;
    }
    if (trace)
        trace->LineBegins(action, turtle, sheet);
    if (const auto command = TAction::CommandOf(action.Kind)) {
        const TCommandPath path = TCommandPath::Plan(turtle, *command, action.Value);
        if (trace)
            trace->Planned(path);
        DrawPath(path, turtle, sheet, [&](const TPathSegment& segment) {
            if (trace)
                trace->Drawn(segment, sheet);
        });
        // The turtle moves only now, because planning and drawing both read it as it stood before
        // the command.
        turtle = path.End(turtle);
    } else {
        PerformAtOnce(action, turtle, sheet);
    }
    if (trace)
        trace->LineEnds(turtle, sheet);
}

void TActionPlayer::PerformAtOnce(const TAction& action, TurtleState& turtle, TSheet& sheet)
{
    switch (action.Kind) {
    case TActionKind::Fill:
        TakePen(turtle, sheet);
        sheet.FloodFill(TSheet::SheetPoint(turtle.X, turtle.Y));
        break;
    case TActionKind::Clear:
        TakePen(turtle, sheet);
        sheet.Clear();
        break;
    case TActionKind::Home:
        turtle.X = 0.0;
        turtle.Y = 0.0;
        turtle.Heading = 0.0;
        break;
    case TActionKind::PenColor:
        turtle.ColorIndex = action.Value;
        break;
    case TActionKind::PenWidth:
        turtle.PenWidth = action.Value;
        break;
    case TActionKind::Background:
    case TActionKind::ScreenDialog:
        turtle.BackgroundIndex = action.Value;
        // The new background has to be on the sheet before Clear runs.
        TakePen(turtle, sheet);
        sheet.Clear();
        break;
    case TActionKind::Pen:
        turtle.PenDown = action.Value ? 1 : 0;
        break;
    case TActionKind::Shown:
        turtle.Hidden = action.Value ? 0 : 1;
        break;
    case TActionKind::Character:
        turtle.Character = action.Value;
        break;
    case TActionKind::Picture:
        // A picture of another size is skipped, as the copy would not match the sheet's pixels.
        if (action.Picture && action.Picture->size() == static_cast<size_t>(TSheet::kPixelCount))
            std::copy(action.Picture->begin(), action.Picture->end(), sheet.AllPixels().begin());
        break;
    case TActionKind::PenDialog:
        turtle.PenMode = action.Pen.Mode;
        turtle.PenDown = action.Pen.Down ? 1 : 0;
        turtle.PenWidth = action.Pen.Width;
        turtle.ColorIndex = action.Pen.ColorIndex;
        break;
    case TActionKind::TurtleDialog:
        turtle.X = action.Place.X;
        turtle.Y = action.Place.Y;
        turtle.Heading = action.Place.Heading;
        break;
    default:
        break;
    }
    // Cases such as PenColor and PenDialog write only to the turtle; this passes their values on
    // to the sheet.
    TakePen(turtle, sheet);
}
