/*
 * Plays presses on a turtle and a sheet that keep their state between calls, and turns the sheet
 * into an indexed image. Whole lessons and single presses alike end in perform, which also notes
 * whether a command's path reached the border.
 */
#include "LessonRunner.h"

#include "workspace/program/ActionPlayer.h"
#include "workspace/sheet/SheetPalette.h"

#include <algorithm>
#include <cmath>

namespace helpdocs {

LessonRunner::LessonRunner()
{
    TActionPlayer::TakePen(turtle_, sheet_);
}

LessonRunner::LessonRunner(const TurtleState& start)
    : turtle_(start)
{
    sheet_.Fill(TSheetPalette::EntryOfIndex(start.BackgroundIndex));
    TActionPlayer::TakePen(turtle_, sheet_);
}

void LessonRunner::run(const lessons::Lesson& lesson)
{
    for (const lessons::Press& p : lessons::pressesOf(lesson))
        press(p);
}

void LessonRunner::press(const lessons::Press& press)
{
    perform(lessons::actionOf(press));
}

void LessonRunner::perform(const TAction& action)
{
    // Planned before Perform acts on the turtle, because the path depends on the state the command
    // starts from.
    if (const auto command = TAction::CommandOf(action.Kind)) {
        TCommandPath::Plan(turtle_, *command, action.Value).ForEachSegment([this](const TPathSegment& s) {
            // Landing exactly on the border counts, on either side of zero, and the flag stays set
            // afterwards.
            for (const double coordinate : {s.X0, s.Y0, s.X1, s.Y1})
                reachedBorder_ = reachedBorder_ || std::abs(coordinate) >= TCommandPath::kBorder;
        });
    }
    TActionPlayer::Perform(action, turtle_, sheet_);
}

QImage LessonRunner::picture() const
{
    QImage image(TSheet::kSize, TSheet::kSize, QImage::Format_Indexed8);
    // All 256 entries start as colour 0, so an index past the palette still has a colour.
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
