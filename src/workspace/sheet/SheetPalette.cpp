/*
 * Converts between colour index, strip number and palette entry, and builds the table an inverting
 * pen looks pixels up in. An index reaches its entry by way of the number.
 */
#include "workspace/sheet/SheetPalette.h"

#include <algorithm>

int TSheetPalette::ColorNumberToIndex(int number)
{
    if (number >= 1 && number <= 6)
        return number + 8;
    if (number >= 9 && number <= 14)
        return number - 8;
    switch (number) {
    case 7:
        return 15;
    case 8:
        return 7;
    case 15:
        return 8;
    default:
        return number;
    }
}

int TSheetPalette::ColorIndexToNumber(int index)
{
    // Exactly undoes ColorNumberToIndex: 1-6 and 9-14 swap places, and 7, 8 and 15 rotate, so both
    // switches must change together.
    if (index >= 1 && index <= 6)
        return index + 8;
    if (index >= 9 && index <= 14)
        return index - 8;
    switch (index) {
    case 7:
        return 8;
    case 8:
        return 15;
    case 15:
        return 7;
    default:
        return index;
    }
}

// The strip shows the bright colours (entries 9-14) in its top row at numbers 1-6 and the dark
// ones (entries 1-6) below at 9-14; the greys, black and white keep their entry as number.
uint8_t TSheetPalette::EntryOfNumber(int number)
{
    if (number >= 1 && number <= 6)
        return static_cast<uint8_t>(number + 8);
    if (number >= 9 && number <= 14)
        return static_cast<uint8_t>(number - 8);
    return static_cast<uint8_t>(number);
}

uint8_t TSheetPalette::EntryOfIndex(int index)
{
    // Index and entry differ only at 7, 8 and 15: index 7 gives number 8 and entry 8, index 15
    // gives number 7 and entry 7.
    return EntryOfNumber(ColorIndexToNumber(index));
}

std::array<uint8_t, 256> TSheetPalette::InverseEntries(std::span<const QRgb> palette)
{
    const auto distance = [](QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return r * r + g * g + bl * bl;
    };
    std::array<uint8_t, 256> inverse{};
    for (size_t entry = 0; entry < inverse.size(); ++entry) {
        const QRgb color = entry < palette.size() ? palette[entry] : kColors[0];
        const QRgb wanted = qRgb(255 - qRed(color), 255 - qGreen(color), 255 - qBlue(color));
        // The first minimum wins, which settles ties on the lowest entry. Inverting twice need not
        // restore a colour: entry 7 (192 each) wants 63 each, nearest black, and black inverts to
        // white.
        const auto nearest = std::min_element(kColors.begin(), kColors.end(),
            [&](QRgb a, QRgb b) { return distance(a, wanted) < distance(b, wanted); });
        inverse[entry] = static_cast<uint8_t>(nearest - kColors.begin());
    }
    return inverse;
}
