#pragma once

#include "workspace/turtle/CommandPath.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What a press did to a page, as the page's program keeps it. The numbers are stored in
// notebook files: never renumber one, only add. Each has its row in kActionTable (ActionTable.h).
enum class TActionKind : uint8_t {
    // The six commands; Value is the slider's position (sheet units, or degrees for turns).
    Forward = 1,
    Backward = 2,
    Right = 3,
    Left = 4,
    Circle = 5,
    Square = 6,
    Fill = 7,  // the area under the turtle in the pen colour
    Clear = 8,  // the sheet painted in the background colour
    Home = 9,  // "Wróć": the turtle to the centre, facing north
    PenColor = 10,  // Value: colour index 0-15
    PenWidth = 11,  // Value: 1-8
    Background = 12,  // Value: colour index 0-15; the sheet is painted in it
    Pen = 13,  // Value: 1 down, 0 up
    Shown = 14,  // Value: 1 shown, 0 hidden
    Character = 15,  // Value: 1-3
    Picture = 16,  // Picture: the whole sheet once the picture was laid on it
    PenDialog = 17,  // Pen: what the pen dialog's OK set
    TurtleDialog = 18,  // Place: what the turtle dialog's OK set
    ScreenDialog = 19,  // Value: the background colour index then in force; the sheet is wiped
    OwnButton = 20,  // Name, Body: the child's own button pressed; Value: its picture 0-5
};

// The pen dialog's values, as they stood once its OK was applied.
struct TPenValues {
    int32_t Mode = 0;  // 0 draw, 1 erase, 2 invert
    int32_t Down = 1;  // 1 down, 0 up
    int32_t Width = 2;  // 1-8
    int32_t ColorIndex = 12;  // 0-15

    bool operator==(const TPenValues&) const = default;
};

// The turtle dialog's values: place in sheet units, heading in radians.
struct TPlace {
    double X = 0.0;
    double Y = 0.0;
    double Heading = 0.0;

    bool operator==(const TPlace&) const = default;
};

// One line of a page's program. Only the fields its kind names mean anything; the others keep
// their defaults, so that two equal presses make equal actions. Plain value; any thread.
struct TAction {
    TAction() = default;
    // A kind with its one value, as most presses are: {TActionKind::Forward, 100}.
    TAction(TActionKind kind, int32_t value = 0)
        : Kind(kind)
        , Value(value)
    {
    }

    TActionKind Kind = TActionKind::Forward;
    int32_t Value = 0;
    TPenValues Pen;
    TPlace Place;
    // 256 x 256 palette entries, top row first; shared, as copies of a program share it.
    std::shared_ptr<const std::vector<uint8_t>> Picture;
    // An own button's name (UTF-8) and the lines it runs, in order; shared like Picture. A body
    // holds no own button's line: a button made from one takes that line's body instead.
    std::string Name;
    std::shared_ptr<const std::vector<TAction>> Body;

    // An own button's body: at least one line, at most this many.
    static constexpr int kMaxBodyLines = 1000;
    // Room for any name the notebook's name rule lets through, in UTF-8.
    static constexpr size_t kMaxNameBytes = 64;
    // The own buttons' pictures, Value 0 to kButtonPictures - 1.
    static constexpr int kButtonPictures = 6;

    // Pictures and bodies compare by content.
    bool operator==(const TAction& other) const;

    // One of the six commands, which the turtle walks.
    static constexpr bool IsCommand(TActionKind kind)
    {
        return kind >= TActionKind::Forward && kind <= TActionKind::Square;
    }
    // The command a kind records, for the six; their kinds stand in TCommand's order.
    static constexpr std::optional<TCommand> CommandOf(TActionKind kind)
    {
        if (!IsCommand(kind))
            return std::nullopt;
        return static_cast<TCommand>(static_cast<int>(kind) - static_cast<int>(TActionKind::Forward));
    }
    static constexpr TActionKind KindOf(TCommand command)
    {
        return static_cast<TActionKind>(static_cast<int>(TActionKind::Forward) + static_cast<int>(command));
    }
    // The largest Value a kind keeps (a command's: its slider's maximum); 0 for one that keeps none.
    static int32_t MaxValue(TActionKind kind);
    // Every field this program could have written: kinds it knows, values in their ranges, a
    // picture of a whole sheet, a button's body of valid lines that are no buttons' own. What a
    // file holds beyond that is damage. A button's name is only checked for its size here; the
    // notebook's name rule is the notebook's.
    bool Valid() const;
    // Body holds 1 to kMaxBodyLines lines, each Valid() and none an own button's.
    bool ValidBody() const;
    // The lines as the turtle does them: each own button's line opened into the lines it ran.
    static std::vector<TAction> Opened(std::span<const TAction> lines);
};

static_assert(TAction::KindOf(TCommand::Forward) == TActionKind::Forward
        && TAction::KindOf(TCommand::Backward) == TActionKind::Backward
        && TAction::KindOf(TCommand::Right) == TActionKind::Right
        && TAction::KindOf(TCommand::Left) == TActionKind::Left
        && TAction::KindOf(TCommand::Circle) == TActionKind::Circle
        && TAction::KindOf(TCommand::Square) == TActionKind::Square,
    "the commands' kinds, numbers stored in files, stand in TCommand's order");
