/*
 * Runs the child's own buttons: makes them from the lines selected in the program panel, presses,
 * renames and removes them. Signals from the row and the panel start each action, and the buttons
 * themselves live in the workspace's flow, so nothing is stored here but references. Making,
 * renaming and removing end alike: the flow takes the changes, then Update shows the list again.
 */
#include "OwnButtonsPart.h"

#include "platform/win/MessageBox.h"
#include "workspace/desk/Workspace.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/OwnButtonDlg.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/ProgramPart.h"
#include "workspace/ui/WorkspaceView.h"

namespace {

constexpr const char* kAskRemoveText = "Czy na pewno usunąć przycisk %1?";
constexpr const char* kTitle = "Mój przycisk";

}  // namespace

// The four references are kept, not copied, so what they refer to must outlive this part.
TOwnButtonsPart::TOwnButtonsPart(
    TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view, TProgramPart& program)
    : FComponents(components)
    , FWorkspace(workspace)
    , FView(view)
    , FProgram(program)
{
    TOwnButtonsRow* row = components.Controls.OwnButtonsRow;
    connect(row, &TOwnButtonsRow::MakeClicked, this, &TOwnButtonsPart::Make);
    connect(row, &TOwnButtonsRow::ButtonClicked, this, &TOwnButtonsPart::Press);
    connect(row, &TOwnButtonsRow::RenameClicked, this, &TOwnButtonsPart::Rename);
    connect(row, &TOwnButtonsRow::RemoveClicked, this, &TOwnButtonsPart::Remove);
    connect(
        components.Controls.ProgramPanel, &TProgramPanel::SelectionChanged, this, &TOwnButtonsPart::Update);
}

void TOwnButtonsPart::Update()
{
    const TMainControls& controls = FComponents.Controls;
    controls.OwnButtonsRow->ShowButtons(FWorkspace.Flow().Buttons().Buttons());
    controls.OwnButtonsRow->SetCanMake(controls.ProgramPanel->SelectedLines().has_value());
    // Placing comes last, when the row already holds its current buttons.
    FProgram.PlaceOwnButtonsRow();
}

// The workspace is checked first, so without one the button list is not read. With 2 buttons, 0
// and 1 are held, -1 and 2 are not.
bool TOwnButtonsPart::Holds(int index) const
{
    return FWorkspace.Life().HasWorkspace() && index >= 0
        && index < static_cast<int>(FWorkspace.Flow().Buttons().Buttons().size());
}

void TOwnButtonsPart::Make()
{
    const auto selected = FComponents.Controls.ProgramPanel->SelectedLines();
    if (!FWorkspace.Life().HasWorkspace() || !selected)
        return;
    const std::vector<TAction>& actions = FWorkspace.Notebook().Shown().Program().Actions;
    const auto [first, count] = *selected;
    // A selection that no longer fits the shown page is dropped: of 4 actions, first 2 with count
    // 3 would end at 5.
    if (first < 0 || first + count > static_cast<int>(actions.size()))
        return;
    // The chosen actions are copied before the dialog opens, so Make gets them as they were when
    // the child asked.
    const std::vector<TAction> lines(actions.begin() + first, actions.begin() + first + count);
    FComponents.OwnButtonDlg->AskNew([this, &lines](const QString& name, int picture) {
        return FWorkspace.Flow().Buttons().Make(name, picture, lines);
    });
    FWorkspace.Flow().TakeChanges();
    Update();
}

void TOwnButtonsPart::Press(int index)
{
    const auto& buttons = FWorkspace.Flow().Buttons().Buttons();
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        FView.Perform(buttons[static_cast<size_t>(index)].Press());
}

void TOwnButtonsPart::Rename(int index)
{
    if (!Holds(index))
        return;
    const TOwnButton& button = FWorkspace.Flow().Buttons().Buttons()[static_cast<size_t>(index)];
    // The old name is turned into a QString before the dialog opens; the callback then finds the
    // button by index, not through the reference.
    FComponents.OwnButtonDlg->AskRename(QString::fromStdString(button.Name),
        [this, index](const QString& name, int) { return FWorkspace.Flow().Buttons().Rename(index, name); });
    FWorkspace.Flow().TakeChanges();
    Update();
}

void TOwnButtonsPart::Remove(int index)
{
    if (!Holds(index))
        return;
    const TOwnButton& button = FWorkspace.Flow().Buttons().Buttons()[static_cast<size_t>(index)];
    // The question needs the button's name, so it is put together while the button is still in the
    // list.
    const QString text = QString::fromUtf8(kAskRemoveText).arg(QString::fromStdString(button.Name));
    if (win::messageBox(text.toStdString(), kTitle, win::mbYesNo | win::mbIconQuestion) != win::idYes)
        return;
    FWorkspace.Flow().Buttons().Remove(index);
    FWorkspace.Flow().TakeChanges();
    Update();
}
