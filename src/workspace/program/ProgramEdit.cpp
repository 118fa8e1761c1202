/*
 * Turns an answer from the edit dialog into a new program. Apply takes an outline row and the
 * choice made on it, and passes the row's range of lines, or the new values spread over each
 * repetition, to the edit that does the work. Each edit checks its arguments, changes a copy and
 * returns it, so a refusal leaves the caller's program as it was.
 */
#include "workspace/program/ProgramEdit.h"

#include <algorithm>

namespace {

// An empty block is refused, as is one reaching past the last action.
bool IsBlock(const TPageProgram& program, int first, int count)
{
    return first >= 0 && count > 0 && first + count <= static_cast<int>(program.Actions.size());
}

// The lines from..to rotated so that `middle` comes first; the cursor inside them goes to `to`.
TPageProgram Rotated(const TPageProgram& program, int from, int middle, int to)
{
    TPageProgram moved = program;
    std::rotate(moved.Actions.begin() + from, moved.Actions.begin() + middle, moved.Actions.begin() + to);
    if (moved.Cursor > from && moved.Cursor < to)
        moved.Cursor = to;
    return moved;
}

}  // namespace

std::optional<TPageProgram> TProgramEdit::SetValues(
    const TPageProgram& program, std::span<const TValueChange> changes)
{
    TPageProgram changed = program;
    for (const TValueChange& change : changes) {
        if (change.Index < 0 || change.Index >= static_cast<int>(changed.Actions.size()))
            return std::nullopt;
        TAction& action = changed.Actions[static_cast<size_t>(change.Index)];
        if (!HasValue(action) || change.Value < MinValue(action) || change.Value > MaxValue(action))
            return std::nullopt;
        action.Value = change.Value;
    }
    return changed;
}

std::optional<TPageProgram> TProgramEdit::Delete(const TPageProgram& program, int first, int count)
{
    if (!IsBlock(program, first, count))
        return std::nullopt;
    TPageProgram changed = program;
    changed.Actions.erase(changed.Actions.begin() + first, changed.Actions.begin() + first + count);
    if (changed.Cursor >= first + count)
        changed.Cursor -= count;
    else if (changed.Cursor > first)
        changed.Cursor = first;
    return changed;
}

std::optional<TPageProgram> TProgramEdit::MoveUp(const TPageProgram& program, int first, int count)
{
    if (!IsBlock(program, first, count) || first == 0)
        return std::nullopt;
    return Rotated(program, first - 1, first, first + count);
}

std::optional<TPageProgram> TProgramEdit::MoveDown(const TPageProgram& program, int first, int count)
{
    if (!IsBlock(program, first, count) || first + count >= static_cast<int>(program.Actions.size()))
        return std::nullopt;
    return Rotated(program, first, first + count, first + count + 1);
}

std::vector<TEditField> TProgramEdit::Fields(const TPageProgram& program, const TOutlineNode& row)
{
    std::vector<TEditField> fields;
    // A row outlined from a longer program could point past the end; it offers no fields.
    if (row.First < 0 || row.End() > static_cast<int>(program.Actions.size()))
        return fields;
    for (int line : TProgramOutline::DistinctLines(row)) {
        const TAction& action = program.Actions[static_cast<size_t>(line)];
        if (HasValue(action))
            fields.push_back({TProgramOutline::Occurrences(row, line), action});
    }
    return fields;
}

std::optional<TPageProgram> TProgramEdit::Apply(
    const TPageProgram& program, const TOutlineNode& row, const TLineEdit& edit)
{
    switch (edit.Choice) {
    case TLineEditChoice::Cancel:
        return std::nullopt;
    case TLineEditChoice::Values: {
        const std::vector<TEditField> fields = Fields(program, row);
        // Values are matched to fields by position alone, so the counts must agree before any is
        // used.
        if (fields.size() != edit.Values.size())
            return std::nullopt;
        std::vector<TValueChange> changes;
        // A field's value goes to every repetition, so the repetitions of a repeat stay equal to
        // each other.
        for (size_t i = 0; i < fields.size(); ++i)
            for (int index : fields[i].Indices)
                changes.push_back({index, edit.Values[i]});
        return SetValues(program, changes);
    }
    case TLineEditChoice::Delete:
        return Delete(program, row.First, row.Count);
    case TLineEditChoice::Up:
        return MoveUp(program, row.First, row.Count);
    case TLineEditChoice::Down:
        return MoveDown(program, row.First, row.Count);
    }
    return std::nullopt;
}
