// The child's own buttons: made from lines selected in the program panel, pressed like any button
// (the line goes into the page's program, then the workspace walks the button's lines one by one
// from where the turtle stands), renamed and removed. They belong to the notebook's flow.
#include "MainForm.h"

#include "platform/win/MessageBox.h"
#include "workspace/ui/OwnButtonDlg.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QApplication>

namespace {

// %1 is filled with the button's name by arg() in RemoveOwnButton; the Polish letters are UTF-8,
// so the text goes through QString::fromUtf8 first.
constexpr const char* kAskRemoveText = "Czy na pewno usunąć przycisk %1?";
constexpr const char* kTitle = "Mój przycisk";

}  // namespace

// The dialog is made here because MakeOwnButton and RenameOwnButton use it without a null check;
// this form is its parent and so deletes it.
void TMainForm::ConnectOwnButtons()
{
    OwnButtonDlg = new TOwnButtonDlg(this);
    TOwnButtonsRow* row = Controls.OwnButtonsRow;
    connect(row, &TOwnButtonsRow::MakeClicked, this, &TMainForm::MakeOwnButton);
    connect(row, &TOwnButtonsRow::ButtonClicked, this, &TMainForm::PressOwnButton);
    connect(row, &TOwnButtonsRow::RenameClicked, this, &TMainForm::RenameOwnButton);
    connect(row, &TOwnButtonsRow::RemoveClicked, this, &TMainForm::RemoveOwnButton);
    connect(Controls.ProgramPanel, &TProgramPanel::SelectionChanged, this, &TMainForm::UpdateOwnButtons);
}

// The row gets its buttons before it is placed, since PlaceOwnButtonsRow asks it for the height
// they need.
void TMainForm::UpdateOwnButtons()
{
    Controls.OwnButtonsRow->ShowButtons(FWorkspace.Flow().Buttons().Buttons());
    Controls.OwnButtonsRow->SetCanMake(Controls.ProgramPanel->SelectedLines().has_value());
    PlaceOwnButtonsRow();
}

void TMainForm::MakeOwnButton()
{
    const auto selected = Controls.ProgramPanel->SelectedLines();
    if (!FWorkspace.Life().HasWorkspace() || !selected)
        return;
    const std::vector<TAction>& actions = FWorkspace.Notebook().Shown().Program().Actions;
    // The range may end exactly at the last line: with 5 actions, first 3 and count 2 pass (3 + 2
    // = 5), while count 3 gives 6 and no dialog opens.
    const auto [first, count] = *selected;
    if (first < 0 || first + count > static_cast<int>(actions.size()))
        return;
    const std::vector<TAction> lines(actions.begin() + first, actions.begin() + first + count);
    // AskNew returns only once the modal dialog has closed, so the lambda can hold lines by
    // reference.
    OwnButtonDlg->AskNew([this, &lines](const QString& name, int picture) {
        return FWorkspace.Flow().Buttons().Make(name, picture, lines);
    });
    FWorkspace.Flow().TakeChanges();
    UpdateOwnButtons();
}

void TMainForm::PressOwnButton(int index)
{
    const auto& buttons = FWorkspace.Flow().Buttons().Buttons();
    // An index outside the list is ignored: with 3 buttons only 0, 1 and 2 reach Perform.
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        Perform(buttons[static_cast<size_t>(index)].Press());
}

void TMainForm::RenameOwnButton(int index)
{
    const auto& buttons = FWorkspace.Flow().Buttons().Buttons();
    if (!FWorkspace.Life().HasWorkspace() || index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    // The lambda leaves out the picture, as a rename asks only for a name.
    OwnButtonDlg->AskRename(QString::fromStdString(buttons[static_cast<size_t>(index)].Name),
        [this, index](const QString& name, int) { return FWorkspace.Flow().Buttons().Rename(index, name); });
    FWorkspace.Flow().TakeChanges();
    UpdateOwnButtons();
}

void TMainForm::RemoveOwnButton(int index)
{
    const auto& buttons = FWorkspace.Flow().Buttons().Buttons();
    if (!FWorkspace.Life().HasWorkspace() || index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    const QString text = QString::fromUtf8(kAskRemoveText)
                             .arg(QString::fromStdString(buttons[static_cast<size_t>(index)].Name));
    // Anything but Yes returns before the list is touched.
    if (win::messageBox(text.toStdString(), kTitle, win::mbYesNo | win::mbIconQuestion) != win::idYes)
        return;
    FWorkspace.Flow().Buttons().Remove(index);
    FWorkspace.Flow().TakeChanges();
    UpdateOwnButtons();
}
