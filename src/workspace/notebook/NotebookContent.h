#pragma once

#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <cstdint>
#include <vector>

// One page as a plain value: its turtle and its 256 x 256 palette entries, top row first.
struct TPageContent {
    TurtleState State;
    std::vector<uint8_t> Pixels = std::vector<uint8_t>(TSheet::kPixelCount);
};

// A whole notebook as a plain value, the shown page included: what is saved, and what a
// notebook read from disk becomes before the window takes it.
struct TNotebookContent {
    std::vector<TPageContent> Pages;
    int CurrentPage = 0;

    // 1 to 8 pages of full pictures, the shown one among them.
    bool Valid() const;
};
