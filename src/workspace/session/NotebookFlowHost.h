#pragma once

#include "workspace/notebook/NotebookStore.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the notebook's flow needs of the window it serves: its questions and dialogs, and showing
// the shown page's record once the flow changed it. Called on the main thread, from within the flow's own
// calls.
class NotebookFlowHost {
public:
    // A message box; the answer is one of win::idOk, idCancel, idYes, idNo.
    virtual int Ask(const QString& text, uint32_t flags) = 0;
    // The open dialog over the saved notebooks: the chosen name, nothing on "Anuluj".
    virtual std::optional<QString> ChooseNotebookToOpen(const std::vector<TNotebookEntry>& entries) = 0;
    // The save dialog: the chosen name, nothing on "Anuluj".
    virtual std::optional<QString> ChooseNotebookName() = 0;
    // The window shows the shown page's record: sheet, turtle, indicators, undo and the panel.
    virtual void ShowRecord() = 0;

protected:
    ~NotebookFlowHost() = default;
};
