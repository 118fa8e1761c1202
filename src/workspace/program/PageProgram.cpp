/*
 * Decides when two programs count as equal and when one is sound enough to replay. Full equality
 * also covers the actions past the cursor, which SamePage leaves out.
 */
#include "workspace/program/PageProgram.h"

#include "workspace/sheet/Sheet.h"

#include <algorithm>
#include <span>

bool TPageProgram::operator==(const TPageProgram& other) const
{
    return Actions == other.Actions && SamePage(other);
}

bool TPageProgram::SamePage(const TPageProgram& other) const
{
    // The clamp keeps first() inside the actions even for a program whose cursor is out of range.
    const auto inForce = [](const TPageProgram& p) {
        return std::span(p.Actions).first(
            static_cast<size_t>(std::clamp(p.Cursor, 0, static_cast<int>(p.Actions.size()))));
    };
    if (StartState != other.StartState || Cursor != other.Cursor
        || !std::ranges::equal(inForce(*this), inForce(other)))
        return false;
    // One shared sheet, or two nulls, needs no pixel compare; a null against a sheet is unequal.
    if (StartPixels == other.StartPixels)
        return true;
    return StartPixels && other.StartPixels && *StartPixels == *other.StartPixels;
}

bool TPageProgram::Valid() const
{
    return StartPixels && StartPixels->size() == static_cast<size_t>(TSheet::kPixelCount) && Cursor >= 0
        && static_cast<size_t>(Cursor) <= Actions.size()
        && std::all_of(Actions.begin(), Actions.end(), [](const TAction& action) { return action.Valid(); });
}
