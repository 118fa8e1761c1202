#pragma once

#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <cstdint>
#include <vector>

// One notebook page kept aside: its turtle as it was when the page was left, and its picture.
class TLogoPage {
public:
    TLogoPage()
        : FPixels(TSheet::kPixelCount)
    {
    }

    void Store(const TurtleState& state, TSheet::ConstPixels pixels);
    void Restore(TurtleState& state, TSheet::Pixels pixels) const;

    const TurtleState& State() const { return FState; }
    TSheet::ConstPixels Pixels() const { return TSheet::ConstPixels(FPixels.data(), TSheet::kPixelCount); }

private:
    TurtleState FState;
    std::vector<uint8_t> FPixels;
};
