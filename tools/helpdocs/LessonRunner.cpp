#include "LessonRunner.h"

#include "workspace/program/ActionPlayer.h"
#include "workspace/sheet/SheetPalette.h"

#include <algorithm>
#include <cmath>

namespace helpdocs {

namespace {

TActionKind kindOf(Button button)
{
    if (const auto command = commandOf(button))
        return TAction::KindOf(*command);
    switch (button) {
    case Button::Color:
        return TActionKind::PenColor;
    case Button::Background:
        return TActionKind::Background;
    case Button::Width:
        return TActionKind::PenWidth;
    case Button::PenUp:
    case Button::PenDown:
        return TActionKind::Pen;
    case Button::Fill:
        return TActionKind::Fill;
    case Button::Clear:
        return TActionKind::Clear;
    default:  // the six commands, above
        return TActionKind::Home;
    }
}

}  // namespace

LessonRunner::LessonRunner()
{
    TActionPlayer::TakePen(turtle_, sheet_);
}

void LessonRunner::run(const Lesson& lesson)
{
    for (const Press& p : pressesOf(lesson))
        press(p);
}

TAction LessonRunner::actionOf(const Press& press)
{
    TAction action{kindOf(press.button), press.value};
    // The strips take colour numbers, as the child sees them; the program keeps colour indices.
    if (press.button == Button::Color || press.button == Button::Background)
        action.Value = TSheetPalette::ColorNumberToIndex(press.value);
    else if (press.button == Button::PenUp || press.button == Button::PenDown)
        action.Value = press.button == Button::PenDown ? 1 : 0;
    return action;
}

void LessonRunner::press(const Press& press)
{
    const TAction action = actionOf(press);
    if (const auto command = TAction::CommandOf(action.Kind)) {
        TCommandPath::Plan(turtle_, *command, action.Value).ForEachSegment([this](const TPathSegment& s) {
            for (const double coordinate : {s.X0, s.Y0, s.X1, s.Y1})
                reachedBorder_ = reachedBorder_ || std::abs(coordinate) >= TCommandPath::kBorder;
        });
    }
    TActionPlayer::Perform(action, turtle_, sheet_);
}

QImage LessonRunner::picture() const
{
    QImage image(TSheet::kSize, TSheet::kSize, QImage::Format_Indexed8);
    QList<QRgb> colors(256, TSheetPalette::kColors[0]);
    std::copy(TSheetPalette::kColors.begin(), TSheetPalette::kColors.end(), colors.begin());
    image.setColorTable(colors);
    for (int y = 0; y < TSheet::kSize; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < TSheet::kSize; ++x)
            row[x] = sheet_.Pixel(x, y);
    }
    return image;
}

}  // namespace helpdocs
