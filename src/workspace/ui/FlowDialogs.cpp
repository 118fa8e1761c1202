/*
 * Turns the notebook flow's questions into modal dialogs and hands back the chosen name, or
 * nothing unless the dialog ended with OK. The constructor only stores references; the workspace
 * itself is first used in ShowRecord.
 */
#include "FlowDialogs.h"

#include "platform/win/MessageBox.h"
#include "workspace/desk/Workspace.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/SaveDlg.h"
#include "workspace/ui/WorkspaceView.h"

#include <QLineEdit>

TFlowDialogs::TFlowDialogs(TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view)
    : FComponents(components)
    , FWorkspace(workspace)
    , FView(view)
{
}

int TFlowDialogs::Ask(const QString& text, uint32_t flags)
{
    return win::messageBox(text.toStdString(), TNotebookDocument::kTitle, flags);
}

std::optional<QString> TFlowDialogs::ChooseNotebookToOpen(const std::vector<TNotebookEntry>& entries)
{
    TOpenDlg& dialog = *FComponents.OpenDlg;
    // Filled before each showing, so the list is current; the palette is empty while no floor is
    // taken.
    dialog.Fill(entries, FComponents.Floor.Palette());
    if (dialog.ShowModal() != win::idOk)
        return std::nullopt;
    return dialog.FileName->text();
}

std::optional<QString> TFlowDialogs::ChooseNotebookName()
{
    TSaveDlg& dialog = *FComponents.SaveDlg;
    if (dialog.ShowModal() != win::idOk)
        return std::nullopt;
    return dialog.FileName->text();
}

void TFlowDialogs::ShowRecord()
{
    // ShowShown returns the change, which the view must still apply.
    FView.Apply(FWorkspace.ShowShown());
}
