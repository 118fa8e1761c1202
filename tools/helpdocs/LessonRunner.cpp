#include "LessonRunner.h"

#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripLayout.h"

#include <algorithm>
#include <cmath>

namespace helpdocs {

namespace {

// Far more frames than the longest command (a square of 100, about 20 s) needs.
constexpr int kMaxFrames = 100000;
constexpr double kBorder = 127.0;

}  // namespace

LessonRunner::LessonRunner()
{
    motion_.ResetTurtle();
    pen_.SetPenColor(turtle_.ColorIndex);
    pen_.SetPenWidth(turtle_.PenWidth);
    pen_.SetBackgroundColor(turtle_.BackgroundIndex);
}

void LessonRunner::run(const Lesson& lesson)
{
    for (const Press& p : pressesOf(lesson))
        press(p);
}

void LessonRunner::press(const Press& press)
{
    switch (press.button) {
    case Button::Forward:
        runCommand(&TTurtleMotion::StartForward, press.value);
        break;
    case Button::Backward:
        runCommand(&TTurtleMotion::StartBackward, press.value);
        break;
    case Button::Right:
        runCommand(&TTurtleMotion::StartRight, press.value);
        break;
    case Button::Left:
        runCommand(&TTurtleMotion::StartLeft, press.value);
        break;
    case Button::Circle:
        runCommand(&TTurtleMotion::StartCircle, press.value);
        break;
    case Button::Square:
        runCommand(&TTurtleMotion::StartSquare, press.value);
        break;
    // The strips are clicked in the middle of the cell, as a child would.
    case Button::Color:
        pen_.PickColor(TStripLayout::ColorCell(press.value).center(), false);
        break;
    case Button::Background:
        pen_.PickColor(TStripLayout::ColorCell(press.value).center(), true);
        break;
    case Button::Width:
        pen_.PickWidth(TStripLayout::WidthCell(press.value).center());
        break;
    case Button::PenUp:
        turtle_.PenDown = 0;
        break;
    case Button::PenDown:
        turtle_.PenDown = 1;
        break;
    case Button::Fill:
        sheet_.FloodFill(TSheet::SheetPoint(turtle_.X, turtle_.Y));
        break;
    case Button::Clear:
        sheet_.Clear();
        break;
    case Button::Home:
        motion_.GoHome();
        break;
    }
}

void LessonRunner::runCommand(void (TTurtleMotion::*start)(int32_t), int position)
{
    (motion_.*start)(position);
    for (int frame = 0; motion_.Motion() != msIdle && frame < kMaxFrames; ++frame)
        motion_.StepMotion(kFrameMilliseconds);
}

void LessonRunner::MoveTo(double x, double y)
{
    sheet_.MoveTo(TSheet::SheetPoint(x, y));
}

void LessonRunner::LineTo(double x, double y)
{
    if (std::abs(x) >= kBorder || std::abs(y) >= kBorder)
        reachedBorder_ = true;
    sheet_.LineTo(TSheet::SheetPoint(x, y));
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
