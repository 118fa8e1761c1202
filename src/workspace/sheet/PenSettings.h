#pragma once

#include "workspace/sheet/IndicatorUpdate.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <optional>
#include <vector>

// Pen colour, pen width and background colour: each setter writes the turtle record and the
// sheet's pen or background, and answers what the indicator is to show, or nothing when the
// value is out of range and was ignored. The sheet draws with what was set here last; a page
// change swaps the turtle record but leaves these settings alone.
class TPenSettings {
public:
    TPenSettings(TurtleState& turtle, TSheet& sheet)
        : FTurtle(turtle)
        , FSheet(sheet)
    {
    }

    // Colour indices 0-15, widths 1-8.
    std::optional<TIndicatorUpdate> SetPenColor(int index);
    std::optional<TIndicatorUpdate> SetPenWidth(int width);
    // The sheet is not repainted; callers that want it clear it.
    std::optional<TIndicatorUpdate> SetBackgroundColor(int index);

    // What the pen colour, pen width and background indicators show for `turtle`; a value out of
    // range has none.
    static std::vector<TIndicatorUpdate> Indicators(const TurtleState& turtle);

private:
    static std::optional<TIndicatorUpdate> ColorIndicator(TIndicatorUpdate::TIndicator which, int index);
    static std::optional<TIndicatorUpdate> WidthIndicator(int width);

    TurtleState& FTurtle;
    TSheet& FSheet;
};
