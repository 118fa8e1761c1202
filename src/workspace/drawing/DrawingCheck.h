#pragma once

#include "workspace/drawing/Drawing.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The ways a drawing can differ from the one it should be, the biggest first: what changes the
// whole picture before what changes one line, the shape before its colours.
enum class TDifferenceKind : uint8_t {
    Picture,  // another picture under the drawing
    Background,  // another background colour
    TurnOtherWay,  // the mirror image: every turn the other way
    SidesTooShort,  // the same shape, smaller
    SidesTooLong,  // the same shape, bigger
    Moved,  // the same shape in another place
    CircleTooSmall,
    CircleTooBig,
    LineTooLong,  // a line goes on past the end of the one it should be
    LineTooShort,  // a line stops before the end of the one it should be
    ExtraLine,  // a line where none should be
    ExtraLines,
    ExtraCircle,
    MissingLine,  // a line not drawn yet
    MissingLines,
    MissingCircle,
    Color,
    Width,
    PenMode,
    FillMissing,
    FillColor,
    FillExtra,
};

// A kind's words for the child; %1, %2 stand for the difference's values.
struct TDifferenceRow {
    TDifferenceKind Kind;
    const char* Sentence;  // UTF-8
};

inline constexpr std::array kDifferenceTable{
    TDifferenceRow{TDifferenceKind::Picture, "Pod rysunkiem miał być inny obrazek"},
    TDifferenceRow{TDifferenceKind::Background, "Inny kolor tła: miał być %1"},
    TDifferenceRow{TDifferenceKind::TurnOtherWay, "Skręć w drugą stronę"},
    TDifferenceRow{TDifferenceKind::SidesTooShort, "Boki są za krótkie: %1 zamiast %2"},
    TDifferenceRow{TDifferenceKind::SidesTooLong, "Boki są za długie: %1 zamiast %2"},
    TDifferenceRow{TDifferenceKind::Moved, "Rysunek jest w innym miejscu"},
    TDifferenceRow{TDifferenceKind::CircleTooSmall, "Koło jest za małe: %1 zamiast %2"},
    TDifferenceRow{TDifferenceKind::CircleTooBig, "Koło jest za duże: %1 zamiast %2"},
    TDifferenceRow{TDifferenceKind::LineTooLong, "Jedna linia jest za długa"},
    TDifferenceRow{TDifferenceKind::LineTooShort, "Jedna linia jest za krótka"},
    TDifferenceRow{TDifferenceKind::ExtraLine, "Jedna linia jest niepotrzebna"},
    TDifferenceRow{TDifferenceKind::ExtraLines, "Kilka linii jest niepotrzebnych"},
    TDifferenceRow{TDifferenceKind::ExtraCircle, "Jedno koło jest niepotrzebne"},
    TDifferenceRow{TDifferenceKind::MissingLine, "Brakuje jeszcze jednej linii"},
    TDifferenceRow{TDifferenceKind::MissingLines, "Brakuje jeszcze %1 linii"},
    TDifferenceRow{TDifferenceKind::MissingCircle, "Brakuje jeszcze koła"},
    TDifferenceRow{TDifferenceKind::Color, "Inny kolor: miał być %1"},
    TDifferenceRow{TDifferenceKind::Width, "Inna grubość pisaka: miała być %1"},
    TDifferenceRow{TDifferenceKind::PenMode, "Pisak miał rysować inaczej"},
    TDifferenceRow{TDifferenceKind::FillMissing, "Brakuje wypełnienia"},
    TDifferenceRow{TDifferenceKind::FillColor, "Inny kolor wypełnienia: miał być %1"},
    TDifferenceRow{TDifferenceKind::FillExtra, "Jedno wypełnienie jest niepotrzebne"},
};

static_assert(
    [] {
        for (size_t i = 0; i < kDifferenceTable.size(); ++i)
            if (static_cast<size_t>(kDifferenceTable[i].Kind) != i)
                return false;
        return true;
    }(),
    "kDifferenceTable holds each kind once, in the kinds' order");

// The one difference a child is told about.
struct TDrawingDifference {
    TDifferenceKind Kind = TDifferenceKind::MissingLine;
    // The child's program lines (action indices, from 0) that made it, in order; none for what
    // is not drawn yet.
    std::vector<int> Lines;
    QString Sentence;
};

// Sets the drawing a child made against the one it should be, shape first: pressed any way, the
// same drawing passes. Stateless; any thread.
class TDrawingCheck {
public:
    // Nothing when the drawings are the same; else the biggest difference, and among those of
    // its kind the one the child's earliest line made.
    static std::optional<TDrawingDifference> Compare(const TDrawing& target, const TDrawing& drawn);
    // The first of the child's lines whose stroke or fill is not on the target (a stroke in
    // another colour is not on it); -1 when every line stays on it.
    static int FirstLineOffTarget(const TDrawing& target, const TDrawing& drawn);
};
