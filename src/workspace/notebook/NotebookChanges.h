#pragma once

#include "workspace/sheet/Notebook.h"
#include "workspace/sheet/NotebookContent.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

// Decides what counts as a change of the notebook, and keeps the undo steps. It holds the
// notebook as it last was and compares it with the notebook as it is now, page by page, turtle
// and pixels: whatever differs is a change, whichever control made it, so no control can forget
// to say so. Showing another page is no change; a page added or deleted is. Each change keeps
// the notebook as it was before it, up to kMaxSteps, the oldest dropped first. Steps share the
// pages they have in common, so a step costs about the pages it changed. Main thread only.
class TNotebookChanges {
public:
    static constexpr int kMaxSteps = 30;

    // The notebook now is where the history starts: a notebook started, opened or recovered.
    void Reset(const TNotebook& notebook);
    // True when the notebook differs from how it last was (the step before is kept), or an Undo
    // came since the last call: both are changes to be saved.
    bool Take(const TNotebook& notebook);
    bool CanUndo() const { return !FSteps.empty(); }
    // The notebook as it was before the last change, with the page then shown as its current
    // page, for the window to put in place; nothing when there is no step.
    std::optional<TNotebookContent> Undo();

private:
    using TPage = std::shared_ptr<const TPageContent>;
    struct TSnapshot {
        std::vector<TPage> Pages;
        int CurrentPage = 0;
    };
    bool Same(const TNotebook& notebook) const;
    // The notebook now, sharing the pages that equal the ones in the same place of FLast.
    TSnapshot Snapshot(const TNotebook& notebook) const;

    TSnapshot FLast;
    std::deque<TSnapshot> FSteps;
    bool FUndone = false;
};
