#pragma once

#include "workspace/program/Action.h"
#include "workspace/turtle/TurtleState.h"

#include <cstdint>
#include <span>
#include <vector>

// How a stroke's pen drew: what a colour, a width or a pen mode alone makes different.
struct TStrokeStyle {
    int32_t ColorIndex = 0;
    int32_t Width = 1;
    int32_t PenMode = 0;

    bool operator==(const TStrokeStyle&) const = default;
};

// A piece of what the pen drew: a straight line or a whole circle, in turtle coordinates.
struct TStroke {
    enum TShape : uint8_t { Line, Circle };

    TShape Shape = Line;
    // A line's ends, the first the one further back along the line's own direction, so that a
    // line drawn either way is the same stroke; a circle's centre in X0, Y0.
    double X0 = 0.0, Y0 = 0.0, X1 = 0.0, Y1 = 0.0;
    double Radius = 0.0;  // a circle's
    TStrokeStyle Style;
    // The program's lines (action indices, from 0) that drew it, in order, each once.
    std::vector<int> Lines;

    // The line from (x0, y0) to (x1, y1) as its stroke, whichever end the pen started from.
    static TStroke LineBetween(double x0, double y0, double x1, double y1, TStrokeStyle style, int line);
    // A line's length, a circle's circumference.
    double Length() const;
};

// An area a fill painted: the sheet pixels it changed, kept as a signature (how many, their
// bounds and their middle) that a fill of the same area matches however the lines around it were
// rounded onto pixels.
struct TFill {
    int32_t ColorIndex = 0;
    int PixelCount = 0;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // sheet pixels, inclusive
    double MiddleX = 0.0, MiddleY = 0.0;  // the mean pixel
    std::vector<int> Lines;

    bool SameArea(const TFill& other) const;
};

// What the strokes and fills lie on: the sheet in its background colour, or a picture laid on it.
struct TSheetBase {
    int32_t BackgroundIndex = 0;  // -1 under a picture
    uint64_t Picture = 0;  // the picture's signature; 0 for none

    bool operator==(const TSheetBase&) const = default;
};

// The drawing a program makes, as geometry, the same however the child pressed it: lines that
// continue or overlap each other on one straight line are one stroke, a line drawn twice is drawn
// once, which way it went does not count; a circle drawn twice is one. Worked out by doing the
// actions as a page does them, watching what they draw. What a clear, a background or a picture
// painted over is gone from it: the drawing is what is left on the sheet. A plain value; any
// thread.
struct TDrawing {
    // How far apart, in sheet units, two places may be and still be one: more than the rounding
    // of turns, less than a step of the slider.
    static constexpr double kTolerance = 0.5;

    static TDrawing Of(const TurtleState& start, std::span<const TAction> actions);
    // Pieces as strokes: merged where they lie on one line, continue or overlap each other with
    // one style, circles drawn more than once kept once; in an order of their own.
    static std::vector<TStroke> Normalised(std::span<const TStroke> pieces);

    // Adds `more` to `lines`; both in order, each line once.
    static void JoinLines(std::vector<int>& lines, std::span<const int> more);

    TurtleState Start;
    TSheetBase Base;
    std::vector<TStroke> Strokes;  // normalised
    // Each line's own pieces, in the order they were drawn: where the turtle went, line by line.
    std::vector<TStroke> Pieces;
    std::vector<TFill> Fills;
    // The lines that turned the turtle.
    std::vector<int> Turns;
};
