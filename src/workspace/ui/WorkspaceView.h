#pragma once

#include <cstdint>

struct TAction;
struct TWorkspaceChange;

// What the workspace window's parts ask of the window that shows the workspace: a press taken
// as the child's own (held against a lesson followed, its line read aloud), a change of the
// workspace shown, and the 3D scene brought up to the workspace after a film's frame.
class TWorkspaceView {
public:
    virtual void Perform(const TAction& action) = 0;
    virtual void Apply(const TWorkspaceChange& change) = 0;
    // The floor's changed rows, the character on it, its walk `ms` further on and the camera
    // that follows it.
    virtual void ShowScene(const TWorkspaceChange& change, uint32_t ms) = 0;

protected:
    ~TWorkspaceView() = default;
};
