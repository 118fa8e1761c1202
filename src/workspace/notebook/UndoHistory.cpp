/*
 * Keeps a queue of page copies for each page index, newest at the back. Remember adds a copy
 * before a change; Undo puts back the newest one that differs from the page and removes it, so
 * there is no redo. A page index out of range is ignored by Remember and makes CanUndo and Undo
 * return false.
 */
#include "workspace/notebook/UndoHistory.h"

#include <algorithm>

namespace {

bool SameState(const TurtleState& a, const TurtleState& b)
{
    return a.PenDown == b.PenDown && a.Hidden == b.Hidden && a.Character == b.Character
        && a.ColorIndex == b.ColorIndex && a.PenWidth == b.PenWidth && a.BackgroundIndex == b.BackgroundIndex
        && a.PenMode == b.PenMode && a.X == b.X && a.Y == b.Y && a.Heading == b.Heading;
}

}  // namespace

bool TUndoHistory::TStep::Equals(const TurtleState& state, TSheet::ConstPixels pixels) const
{
    return SameState(State, state) && std::equal(pixels.begin(), pixels.end(), Pixels.begin());
}

std::deque<TUndoHistory::TStep>* TUndoHistory::Steps(int page)
{
    return page >= 0 && page < kMaxPages ? &FSteps[static_cast<size_t>(page)] : nullptr;
}

void TUndoHistory::Clear()
{
    for (auto& steps : FSteps)
        steps.clear();
}

void TUndoHistory::Remember(int page, const TurtleState& state, TSheet::ConstPixels pixels)
{
    auto* steps = Steps(page);
    if (!steps || (!steps->empty() && steps->back().Equals(state, pixels)))
        return;
    TStep step;
    // At kMaxSteps the oldest step is taken out before the new one goes in, so the queue never
    // grows past the limit.
    if (static_cast<int>(steps->size()) >= kMaxSteps) {
        step = std::move(steps->front());  // its buffer is reused
        steps->pop_front();
    }
    step.State = state;
    step.Pixels.assign(pixels.begin(), pixels.end());
    steps->push_back(std::move(step));
}

// True means a step is kept; Undo can still return false when each kept step equals the page.
bool TUndoHistory::CanUndo(int page) const
{
    return page >= 0 && page < kMaxPages && !FSteps[static_cast<size_t>(page)].empty();
}

bool TUndoHistory::Undo(int page, TurtleState& state, TSheet::Pixels pixels)
{
    auto* steps = Steps(page);
    if (!steps)
        return false;
    // With copies A and B kept and the page still equal to B, B is dropped and A is put back.
    while (!steps->empty() && steps->back().Equals(state, pixels))
        steps->pop_back();
    if (steps->empty())
        return false;
    state = steps->back().State;
    std::copy(steps->back().Pixels.begin(), steps->back().Pixels.end(), pixels.begin());
    steps->pop_back();
    return true;
}
