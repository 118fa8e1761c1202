#include "workspace/sheet/PenSettings.h"

#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripPictures.h"

using TIndicator = TIndicatorUpdate::TIndicator;

std::optional<TIndicatorUpdate> TPenSettings::SetPenColor(int index)
{
    if (!TSheetPalette::ValidColor(index))
        return std::nullopt;
    FTurtle.ColorIndex = index;
    const int number = TSheetPalette::ColorIndexToNumber(index);
    FSheet.SetPenColor(TSheetPalette::EntryOfNumber(number));
    return TIndicatorUpdate{
        TIndicator::PenColor, QString::number(number), TStripPictures::ColorIndicator(number)};
}

std::optional<TIndicatorUpdate> TPenSettings::SetPenWidth(int width)
{
    if (width < 1 || width > TSheet::kMaxPenWidth)
        return std::nullopt;
    FTurtle.PenWidth = width;
    FSheet.SetPenWidth(width);
    return TIndicatorUpdate{
        TIndicator::PenWidth, QString::number(width), TStripPictures::WidthIndicator(width)};
}

std::optional<TIndicatorUpdate> TPenSettings::SetBackgroundColor(int index)
{
    if (!TSheetPalette::ValidColor(index))
        return std::nullopt;
    FTurtle.BackgroundIndex = index;
    const int number = TSheetPalette::ColorIndexToNumber(index);
    FSheet.SetBackground(TSheetPalette::EntryOfNumber(number));
    return TIndicatorUpdate{
        TIndicator::Background, QString::number(number), TStripPictures::ColorIndicator(number)};
}
