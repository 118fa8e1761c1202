#pragma once

#include "workspace/program/Action.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <QRgb>

#include <array>
#include <span>
#include <vector>

// A challenge's target shown faintly on the floor: its trace in a light tint of each colour and
// the turtle's start place marked, laid into the floor's picture where the child's sheet is still
// bare. It is never drawn on the sheet, so it is never saved, printed or exported as the child's
// work. Any thread.
class TTargetOverlay {
public:
    TTargetOverlay() = default;
    // The target done from `start` on `paper` (a sheet with the floor's palette), tinted with the
    // nearest colours `palette` offers.
    static TTargetOverlay Of(const TurtleState& start, std::span<const TAction> target, const TSheet& paper,
        std::span<const QRgb> palette);

    bool Empty() const { return FPixels.empty(); }
    // Lays the tint into `rows` (the floor's picture, 256 rows of `bytesPerLine`) wherever `sheet`
    // still shows the target's background there.
    void LayOver(uint8_t* rows, int bytesPerLine, const TSheet& sheet) const;

    // The stretch a line drew off the target (the pixels it changed from `before` to `after`
    // that are not the target's), shown in red over whatever is there, until ClearStray.
    void SetStray(const TSheet& before, const TSheet& after);
    void ClearStray() { FStray.clear(); }
    bool HasStray() const { return !FStray.empty(); }

    // The entry of `palette` nearest to `color` faded `toward` the background: what the child
    // sees of a target's line.
    static uint8_t Tint(QRgb color, QRgb toward, std::span<const QRgb> palette);

private:
    struct TPixel {
        uint16_t Offset;  // y * 256 + x
        uint8_t Entry;
    };
    std::vector<TPixel> FPixels;
    std::vector<bool> FOnTarget;  // per sheet pixel: the target's trace or its start mark
    std::vector<uint16_t> FStray;  // offsets shown in red
    uint8_t FBackground = TSheet::kInitialEntry;
};
