#include "workspace/program/PageProgram.h"

#include "workspace/sheet/Sheet.h"

#include <algorithm>

bool TPageProgram::operator==(const TPageProgram& other) const
{
    if (StartState != other.StartState || Cursor != other.Cursor || Actions != other.Actions)
        return false;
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
