/*
 * Finds changes by comparing the notebook with a stored copy instead of being told of them. Reset
 * takes the first copy, Take compares and turns a difference into a step, and Undo moves the last
 * step back into FLast and returns it as plain content. After an Undo the content must be put in
 * place before the next Take, or the old notebook would count as a new change.
 */
#include "workspace/notebook/NotebookChanges.h"

#include <algorithm>
#include <utility>

namespace {

bool SamePage(const TPageContent& kept, const TNotebook::TPageView& now)
{
    // Compares as many entries as `now` has, so the kept page must hold at least that many.
    return kept.State == now.State && std::equal(now.Pixels.begin(), now.Pixels.end(), kept.Pixels.begin());
}

}  // namespace

void TNotebookChanges::Reset(const TNotebook& notebook)
{
    // Emptied first, so that Snapshot finds nothing to compare with and copies each page.
    FLast = {};
    FLast = Snapshot(notebook);
    FSteps.clear();
    FUndone = false;
}

bool TNotebookChanges::Take(const TNotebook& notebook)
{
    const bool undone = std::exchange(FUndone, false);
    if (Same(notebook)) {
        // Turning pages makes no step, but the page shown is noted, so a later step brings back
        // the page shown just before its change.
        FLast.CurrentPage = notebook.CurrentPage();
        return undone;
    }
    TSnapshot now = Snapshot(notebook);
    // With 30 steps kept, the oldest goes first and the new one makes 30 again.
    if (static_cast<int>(FSteps.size()) >= kMaxSteps)
        FSteps.pop_front();
    FSteps.push_back(std::exchange(FLast, std::move(now)));
    return true;
}

std::optional<TNotebookContent> TNotebookChanges::Undo()
{
    if (FSteps.empty())
        return std::nullopt;
    FLast = std::move(FSteps.back());
    FSteps.pop_back();
    FUndone = true;
    TNotebookContent content;
    content.CurrentPage = FLast.CurrentPage;
    for (const TPage& page : FLast.Pages)
        content.Pages.push_back(*page);
    return content;
}

bool TNotebookChanges::Same(const TNotebook& notebook) const
{
    if (static_cast<int>(FLast.Pages.size()) != notebook.PageCount())
        return false;
    for (int i = 0; i < notebook.PageCount(); ++i)
        if (!SamePage(*FLast.Pages[static_cast<size_t>(i)], notebook.Page(i)))
            return false;
    return true;
}

TNotebookChanges::TSnapshot TNotebookChanges::Snapshot(const TNotebook& notebook) const
{
    TSnapshot snapshot;
    snapshot.CurrentPage = notebook.CurrentPage();
    for (int i = 0; i < notebook.PageCount(); ++i) {
        const TNotebook::TPageView now = notebook.Page(i);
        const auto index = static_cast<size_t>(i);
        // Pages are matched by place: one inserted at the front shifts the rest, and those that
        // differ from their new neighbour in FLast are copied.
        if (index < FLast.Pages.size() && SamePage(*FLast.Pages[index], now)) {
            snapshot.Pages.push_back(FLast.Pages[index]);
            continue;
        }
        auto page = std::make_shared<TPageContent>();
        page->State = now.State;
        std::copy(now.Pixels.begin(), now.Pixels.end(), page->Pixels.begin());
        snapshot.Pages.push_back(std::move(page));
    }
    return snapshot;
}
