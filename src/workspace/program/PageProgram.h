#pragma once

#include "workspace/program/Action.h"
#include "workspace/turtle/TurtleState.h"

#include <memory>
#include <vector>

// A page's program as a plain value, what a notebook file keeps of it: how the page began (a new
// page, a new notebook, or a page read from a file that had no program), every action done on it
// since, in order, and how many of them are in force. The actions past Cursor were taken back
// (undo, or a click on an earlier line) and can still be redone. Any thread.
struct TPageProgram {
    TurtleState StartState;
    // 256 x 256 palette entries, top row first; shared, as the steps of undo share it.
    std::shared_ptr<const std::vector<uint8_t>> StartPixels;
    std::vector<TAction> Actions;
    int Cursor = 0;  // 0 to Actions.size()

    // Pixels compare by content.
    bool operator==(const TPageProgram& other) const;
    // Both make the same page: the same start and the same actions in force, whatever was taken
    // back and could be redone.
    bool SamePage(const TPageProgram& other) const;
    // A whole start sheet, a cursor within the actions, and every action Valid().
    bool Valid() const;
};
