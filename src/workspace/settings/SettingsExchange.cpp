/*
 * Carries settings between the turtle record and the dialogs' texts: the record becomes fields,
 * edited fields become a choice, and the choice is applied. A text that does not parse travels as
 * an empty optional, so applying it leaves that one setting alone. The screen dialog has no choice
 * step; its text is read and applied in one call.
 */
#include "workspace/settings/SettingsExchange.h"

#include "workspace/settings/DialogNumbers.h"
#include "workspace/sheet/PenSettings.h"
#include "workspace/sheet/SheetPalette.h"

#include <numbers>

namespace {

constexpr double kDegreesPerRadian = 180.0 * (1.0 / std::numbers::pi);
constexpr double kRadiansPerDegree = 0.017453292519943295;

std::optional<int> ColorIndexOf(const QString& text)
{
    const auto number = TDialogNumbers::WholeNumber(text);
    return number ? std::optional<int>(TSheetPalette::ColorNumberToIndex(*number)) : std::nullopt;
}

}  // namespace

TPenFields TSettingsExchange::PenFields(const TurtleState& turtle)
{
    // Item 0 means the pen is down; ReadPen tests for the same 0, so the two must change together.
    return {turtle.PenMode, turtle.PenDown ? 0 : 1, QString::number(turtle.PenWidth),
        QString::number(TSheetPalette::ColorIndexToNumber(turtle.ColorIndex))};
}

TPenChoice TSettingsExchange::ReadPen(const TPenFields& fields)
{
    return {fields.ModeItem, fields.PenItem == 0, TDialogNumbers::WholeNumber(fields.Width),
        ColorIndexOf(fields.Color)};
}

std::vector<TIndicatorUpdate> TSettingsExchange::ApplyPen(
    const TPenChoice& choice, TurtleState& turtle, TPenSettings& pen)
{
    turtle.PenMode = choice.PenMode;
    turtle.PenDown = choice.PenDown ? 1 : 0;
    std::vector<TIndicatorUpdate> updates;
    // No update is listed when the text held no number or when the setter returned nothing.
    if (choice.Width)
        if (auto update = pen.SetPenWidth(*choice.Width))
            updates.push_back(std::move(*update));
    if (choice.ColorIndex)
        if (auto update = pen.SetPenColor(*choice.ColorIndex))
            updates.push_back(std::move(*update));
    return updates;
}

TPosFields TSettingsExchange::PosFields(const TurtleState& turtle)
{
    // The fraction is lost in the text: an X of 10.7 shows as 10 and reads back as 10.0.
    return {TDialogNumbers::Truncated(turtle.X), TDialogNumbers::Truncated(turtle.Y),
        TDialogNumbers::Truncated(turtle.Heading * kDegreesPerRadian)};
}

TPosChoice TSettingsExchange::ReadPos(const TPosFields& fields, const QLocale& locale)
{
    TPosChoice choice{TDialogNumbers::Number(fields.X, locale), TDialogNumbers::Number(fields.Y, locale), {}};
    // A typed 90 becomes about 1.5708; without a number Heading stays empty.
    if (const auto degrees = TDialogNumbers::Number(fields.Direction, locale))
        choice.Heading = *degrees * kRadiansPerDegree;
    return choice;
}

void TSettingsExchange::ApplyPos(const TPosChoice& choice, TurtleState& turtle)
{
    turtle.X = choice.X.value_or(turtle.X);
    turtle.Y = choice.Y.value_or(turtle.Y);
    turtle.Heading = choice.Heading.value_or(turtle.Heading);
}

QString TSettingsExchange::ScreenField(const TurtleState& turtle)
{
    return QString::number(TSheetPalette::ColorIndexToNumber(turtle.BackgroundIndex));
}

TSettingsExchange::TScreenResult TSettingsExchange::ApplyScreen(
    const QString& text, TPenSettings& pen, TSheet& sheet)
{
    const auto index = ColorIndexOf(text);
    if (!index)
        return {};
    // The colour is set before the clearing, so that the wipe uses the one now in force. Wiped is
    // true even when the setter returns no update.
    TScreenResult result{true, pen.SetBackgroundColor(*index)};
    sheet.Clear();
    return result;
}
