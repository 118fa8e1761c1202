// The child's own buttons: made from lines selected in the program panel, pressed like any button
// (the line goes into the page's program, then the window walks the button's lines one by one
// from where the turtle stands), renamed and removed. They belong to the notebook's flow.
#include "MainForm.h"

#include "platform/win/MessageBox.h"
#include "workspace/program/ButtonRun.h"
#include "workspace/ui/OwnButtonDlg.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QApplication>

namespace {

constexpr const char* kAskRemoveText = "Czy na pewno usunąć przycisk %1?";
constexpr const char* kTitle = "Mój przycisk";

}  // namespace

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

void TMainForm::UpdateOwnButtons()
{
    Controls.OwnButtonsRow->ShowButtons(FFlow.Buttons().Buttons());
    Controls.OwnButtonsRow->SetCanMake(Controls.ProgramPanel->SelectedLines().has_value());
    PlaceOwnButtonsRow();
}

void TMainForm::MakeOwnButton()
{
    const auto selected = Controls.ProgramPanel->SelectedLines();
    if (!FLife.HasWorkspace() || !selected)
        return;
    const std::vector<TAction>& actions = FProgram.Shown().Program().Actions;
    const auto [first, count] = *selected;
    if (first < 0 || first + count > static_cast<int>(actions.size()))
        return;
    const std::vector<TAction> lines(actions.begin() + first, actions.begin() + first + count);
    OwnButtonDlg->AskNew([this, &lines](const QString& name, int picture) {
        return FFlow.Buttons().Make(name, picture, lines);
    });
    FFlow.TakeChanges();
    UpdateOwnButtons();
}

void TMainForm::PressOwnButton(int index)
{
    const auto& buttons = FFlow.Buttons().Buttons();
    if (index >= 0 && index < static_cast<int>(buttons.size()))
        Perform(buttons[static_cast<size_t>(index)].Press());
}

void TMainForm::RenameOwnButton(int index)
{
    const auto& buttons = FFlow.Buttons().Buttons();
    if (!FLife.HasWorkspace() || index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    OwnButtonDlg->AskRename(QString::fromStdString(buttons[static_cast<size_t>(index)].Name),
        [this, index](const QString& name, int) { return FFlow.Buttons().Rename(index, name); });
    FFlow.TakeChanges();
    UpdateOwnButtons();
}

void TMainForm::RemoveOwnButton(int index)
{
    const auto& buttons = FFlow.Buttons().Buttons();
    if (!FLife.HasWorkspace() || index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    const QString text = QString::fromUtf8(kAskRemoveText)
                             .arg(QString::fromStdString(buttons[static_cast<size_t>(index)].Name));
    if (win::messageBox(text.toStdString(), kTitle, win::mbYesNo | win::mbIconQuestion) != win::idYes)
        return;
    FFlow.Buttons().Remove(index);
    FFlow.TakeChanges();
    UpdateOwnButtons();
}

void TMainForm::RunOwnButton(const TAction& action)
{
    FLife.RunButton();
    FButtonRun = std::make_unique<TButtonRun>(action.Body, FTurtle, FSheet);
    RunNextButtonLine();
}

void TMainForm::RunNextButtonLine()
{
    if (FLife.RunsButtonLine() && WalkNextButtonLine(TWindowLife::TWalk::Pressed))
        return;
    FButtonRun.reset();
    FLife.EndButton();
    RefuseInput(false);
    unsetCursor();
    ShowRecord();
}

bool TMainForm::WalkNextButtonLine(TWindowLife::TWalk walk)
{
    while (FButtonRun && !FButtonRun->Done()) {
        ShowButtonPage();
        const TAction line = FButtonRun->Next();
        if (const auto command = TAction::CommandOf(line.Kind)) {
            Walk(*command, line.Value, walk);
            return true;
        }
    }
    return false;
}

void TMainForm::ShowButtonPage()
{
    if (!FButtonRun)
        return;
    FTurtle = FButtonRun->Turtle();
    const auto pixels = FButtonRun->Sheet().AllPixels();
    std::copy(pixels.begin(), pixels.end(), FSheet.AllPixels().begin());
    UploadSheet();
    ApplyTurtleRecord();
    UpdateStatusBar();
}
