#pragma once

#include "workspace/sheet/Sheet.h"

#include <string>
#include <vector>

// A window of the sheet as text, one string a row: '#' where the entry is `ink`, '.' elsewhere,
// so an expected drawing can be written as a picture in the test.
inline std::vector<std::string> SheetAscii(
    const TSheet& sheet, int left, int top, int width, int height, uint8_t ink)
{
    std::vector<std::string> rows;
    for (int y = top; y < top + height; ++y) {
        std::string row;
        for (int x = left; x < left + width; ++x)
            row += sheet.Pixel(x, y) == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

inline int CountEntry(const TSheet& sheet, uint8_t entry)
{
    int count = 0;
    for (const uint8_t pixel : sheet.AllPixels())
        count += pixel == entry;
    return count;
}
