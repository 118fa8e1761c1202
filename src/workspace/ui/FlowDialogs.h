#pragma once

#include "workspace/session/NotebookFlowHost.h"

class TWorkspace;
class TWorkspaceView;
struct TMainComponents;

// What the notebook's flow asks of the workspace window: its questions as message boxes, the open
// and save dialogs, and the shown page shown again after the notebook changed under it.
class TFlowDialogs : public NotebookFlowHost {
public:
    // `workspace` may still be under construction: it is reached only once the flow asks.
    TFlowDialogs(TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view);

    int Ask(const QString& text, uint32_t flags) override;
    std::optional<QString> ChooseNotebookToOpen(const std::vector<TNotebookEntry>& entries) override;
    std::optional<QString> ChooseNotebookName() override;
    void ShowRecord() override;

private:
    TMainComponents& FComponents;
    TWorkspace& FWorkspace;
    TWorkspaceView& FView;
};
