#pragma once

#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

// The undo steps of the notebook's pages: before each command that may change the shown page
// the window hands over the page as it is; Undo puts the last such copy back. Up to kMaxSteps
// per page, the oldest dropped first; memory only. Pages are counted by their place, so the
// window clears the history whenever pages are added, deleted or a notebook is opened.
// Main thread only.
class TUndoHistory {
public:
    static constexpr int kMaxSteps = 20;
    static constexpr int kMaxPages = 8;

    void Clear();
    // A copy equal to the last one kept is not kept twice.
    void Remember(int page, const TurtleState& state, TSheet::ConstPixels pixels);
    bool CanUndo(int page) const;
    // Puts back the last kept copy that differs from the page as it is now (a command that
    // changed nothing leaves nothing to undo); false, and nothing changed, when there is none.
    bool Undo(int page, TurtleState& state, TSheet::Pixels pixels);

private:
    struct TStep {
        TurtleState State;
        std::vector<uint8_t> Pixels;
        bool Equals(const TurtleState& state, TSheet::ConstPixels pixels) const;
    };
    std::deque<TStep>* Steps(int page);

    std::array<std::deque<TStep>, kMaxPages> FSteps;
};
