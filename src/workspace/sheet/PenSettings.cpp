/*
 * Checks a pen or background value, writes it to the turtle record and the sheet, and returns the
 * matching indicator's number and picture. The indicator helpers do the range check, so an empty
 * answer means neither the record nor the sheet was touched.
 */
#include "workspace/sheet/PenSettings.h"

#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripPictures.h"

using TIndicator = TIndicatorUpdate::TIndicator;

std::optional<TIndicatorUpdate> TPenSettings::ColorIndicator(TIndicator which, int index)
{
    // The check must come first: the palette conversions pass bad values through, and the cast to
    // an entry would turn 256 into 0, black.
    if (!TSheetPalette::ValidColor(index))
        return std::nullopt;
    const int number = TSheetPalette::ColorIndexToNumber(index);
    return TIndicatorUpdate{which, QString::number(number), TStripPictures::ColorIndicator(number)};
}

std::optional<TIndicatorUpdate> TPenSettings::WidthIndicator(int width)
{
    if (width < 1 || width > TSheet::kMaxPenWidth)
        return std::nullopt;
    return TIndicatorUpdate{
        TIndicator::PenWidth, QString::number(width), TStripPictures::WidthIndicator(width)};
}

std::optional<TIndicatorUpdate> TPenSettings::SetPenColor(int index)
{
    auto shown = ColorIndicator(TIndicator::PenColor, index);
    if (shown) {
        // The record keeps the index while the sheet takes a palette entry: index 8 becomes number
        // 15, then entry 15, white.
        FTurtle.ColorIndex = index;
        FSheet.SetPenColor(TSheetPalette::EntryOfNumber(TSheetPalette::ColorIndexToNumber(index)));
    }
    return shown;
}

std::optional<TIndicatorUpdate> TPenSettings::SetPenWidth(int width)
{
    auto shown = WidthIndicator(width);
    if (shown) {
        FTurtle.PenWidth = width;
        FSheet.SetPenWidth(width);
    }
    return shown;
}

std::optional<TIndicatorUpdate> TPenSettings::SetBackgroundColor(int index)
{
    auto shown = ColorIndicator(TIndicator::Background, index);
    if (shown) {
        FTurtle.BackgroundIndex = index;
        FSheet.SetBackground(TSheetPalette::EntryOfNumber(TSheetPalette::ColorIndexToNumber(index)));
    }
    return shown;
}

std::vector<TIndicatorUpdate> TPenSettings::Indicators(const TurtleState& turtle)
{
    std::vector<TIndicatorUpdate> shown;
    // Out-of-range values are skipped, so the result may be shorter than three and position does
    // not identify an indicator.
    for (const auto& indicator : {ColorIndicator(TIndicator::PenColor, turtle.ColorIndex),
             WidthIndicator(turtle.PenWidth), ColorIndicator(TIndicator::Background, turtle.BackgroundIndex)})
        if (indicator)
            shown.push_back(*indicator);
    return shown;
}
