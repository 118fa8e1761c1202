#pragma once

#include <QRgb>

#include <array>
#include <cstdint>
#include <span>

// The sheet's sixteen colours and their two numberings. The child sees a colour number, the
// colour's place in the palette strip (0-7 bright colours on top, 8-15 dark ones below); the
// turtle record keeps a colour index; the sheet's pixels hold a palette entry. Entries 0-15 of
// the floor texture's palette carry these colours; entries above 15 only serve pictures.
class TSheetPalette {
public:
    static constexpr int kColorCount = 16;

    // Entries 0-15, red/green/blue.
    static constexpr std::array<QRgb, kColorCount> kColors{
        0xFF000000,
        0xFF800000,
        0xFF008000,
        0xFF808000,
        0xFF000080,
        0xFF800080,
        0xFF008080,
        0xFFC0C0C0,
        0xFF808080,
        0xFFFF0000,
        0xFF00FF00,
        0xFFFFFF00,
        0xFF0000FF,
        0xFFFF00FF,
        0xFF00FFFF,
        0xFFFFFFFF,
    };

    // Values outside the table come back unchanged, so callers can still range-check the result.
    static int ColorNumberToIndex(int number);
    static int ColorIndexToNumber(int index);

    // The palette entry painted for a colour number or index, both 0-15.
    static uint8_t EntryOfNumber(int number);
    static uint8_t EntryOfIndex(int index);
    static QRgb ColorOfNumber(int number) { return kColors[EntryOfNumber(number)]; }

    static bool ValidColor(int value) { return value >= 0 && value < kColorCount; }

    // For each palette entry, the sheet colour (entry 0-15) nearest to its colour's RGB inverse,
    // by squared distance, the lowest entry on a tie. Entries beyond the given palette are
    // taken as black.
    static std::array<uint8_t, 256> InverseEntries(std::span<const QRgb> palette);
};
