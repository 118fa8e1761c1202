#pragma once

#include "workspace/program/PageProgram.h"
#include "workspace/program/ProgramOutline.h"

#include <optional>
#include <span>
#include <vector>

// A line's new value: the action at Index (0-based) takes Value.
struct TValueChange {
    int Index = 0;
    int32_t Value = 0;

    bool operator==(const TValueChange&) const = default;
};

// A value the edit dialog offers to change: one line of a row (a line, or a line of a repeat's
// body once), standing at every index in Indices; the line as it reads at the first.
struct TEditField {
    std::vector<int> Indices;
    TAction Line;
};

// What the child chose in the edit dialog.
enum class TLineEditChoice { Cancel, Values, Delete, Up, Down };
struct TLineEdit {
    TLineEditChoice Choice = TLineEditChoice::Cancel;
    std::vector<int32_t> Values;  // Values: one per field, in the fields' order
};

// The edits the child makes to a page's program in the panel, as pure functions: each answers
// the new program, its cursor adjusted so that the same lines stay in force where they can, or
// nothing when the edit does not fit the program (the program is never half changed). The page
// itself is worked out again by the record. Any thread.
class TProgramEdit {
public:
    // The range a line's value may take: its command's slider, from 0 to TAction::MaxValue.
    // Only the six commands have a value to change.
    static bool HasValue(const TAction& action) { return TAction::IsCommand(action.Kind); }
    static int32_t MinValue(const TAction&) { return 0; }
    static int32_t MaxValue(const TAction& action) { return TAction::MaxValue(action.Kind); }

    // Every change applied; refused when one names no command or a value outside its range.
    static std::optional<TPageProgram> SetValues(
        const TPageProgram& program, std::span<const TValueChange> changes);
    // The lines first to first + count removed. A cursor inside them comes to their place.
    static std::optional<TPageProgram> Delete(const TPageProgram& program, int first, int count);
    // The lines first to first + count swapped with the line above (up) or below them. The same
    // lines stay in force, unless the cursor stood between the lines that swap: then all of them
    // are.
    static std::optional<TPageProgram> MoveUp(const TPageProgram& program, int first, int count);
    static std::optional<TPageProgram> MoveDown(const TPageProgram& program, int first, int count);

    // The values a row offers: its lines with a value, each once, a repeat's in every
    // repetition.
    static std::vector<TEditField> Fields(const TPageProgram& program, const TOutlineNode& row);
    // The program after the dialog's answer on a row (the row's lines deleted or moved as one
    // block); nothing when cancelled or the answer does not fit.
    static std::optional<TPageProgram> Apply(
        const TPageProgram& program, const TOutlineNode& row, const TLineEdit& edit);
};
