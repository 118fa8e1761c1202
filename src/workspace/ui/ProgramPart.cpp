#include "ProgramPart.h"

#include "scene3d/DXViewport.h"
#include "workspace/desk/Workspace.h"
#include "workspace/program/ProgramEdit.h"
#include "workspace/ui/LineEditDlg.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/WindowChoices.h"
#include "workspace/ui/WorkspaceView.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr const char* kPanelShownKey = "ProgramPanel/Shown";
constexpr const char* kSpeedKey = "ProgramPanel/Speed";  // the speed track's position

}  // namespace

TProgramPart::TProgramPart(
    QMainWindow& window, TMainComponents& components, TWorkspace& workspace, TWorkspaceView& view)
    : FWindow(window)
    , FComponents(components)
    , FWorkspace(workspace)
{
    const TMainControls& controls = components.Controls;
    connect(controls.ProgramMenu, &QAction::triggered, this, &TProgramPart::Toggle);
    connect(controls.ProgramBtn, &QAction::triggered, this, &TProgramPart::Toggle);
    TProgramPanel* panel = controls.ProgramPanel;
    connect(
        panel, &TProgramPanel::LineClicked, this, [this](int count) { FWorkspace.Flow().GoToLine(count); });
    connect(panel, &TProgramPanel::EditAsked, this, [this](const TOutlineNode& row) {
        if (!FWorkspace.Life().TakesPresses() || FWorkspace.Notebook().PageCount() == 0)
            return;
        const TPageProgram program = FWorkspace.Notebook().Shown().Program();
        if (!TProgramOutline::Holds(row, program.Actions))
            return;
        TLineEditDlg dialog(program, row, &FWindow);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The page is worked out again and shown at once, as after an undo.
        if (const auto edited = TProgramEdit::Apply(program, row, dialog.Answer()))
            FWorkspace.Flow().Edit(*edited);
    });
    connect(panel, &TProgramPanel::PlayClicked, this,
        [this, &view, panel] { view.Apply(FWorkspace.Play(panel->Speed())); });
    connect(panel, &TProgramPanel::StepClicked, this, [this, &view] { view.Apply(FWorkspace.Step()); });
    connect(panel, &TProgramPanel::StopClicked, this, [this, &view] { view.Apply(FWorkspace.Stop()); });
    Show(WindowChoices().value(kPanelShownKey, false).toBool());
    // The speed the child last chose; the track keeps a stored position within its range.
    panel->SpeedTrack->setValue(WindowChoices().value(kSpeedKey, panel->SpeedTrack->value()).toInt());
    connect(panel, &TProgramPanel::SpeedChanged, this,
        [panel] { WindowChoices().setValue(kSpeedKey, panel->SpeedTrack->value()); });
}

void TProgramPart::Toggle()
{
    const bool shown = !FComponents.Controls.ProgramPanel->isVisible();
    Show(shown);
    WindowChoices().setValue(kPanelShownKey, shown);
}

void TProgramPart::Show(bool shown)
{
    // The window grows to the right where the screen it is on has room, else the panel takes
    // the right of the client area; then the window is moved on to the screen.
    const TMainControls& controls = FComponents.Controls;
    const TPanelLayout layout = Place();
    controls.ProgramPanel->setVisible(shown);
    PlaceOwnButtonsRow();
    FComponents.Client->setFixedSize(
        shown ? layout.ClientWidth : TMainControls::kClientSize.width(), TMainControls::kClientSize.height());
    PlaceView(shown ? layout.View : TMainControls::kViewGeometry);
    // The mouse's hints under the view would run under a panel lying over the client area.
    controls.Label1->setVisible(!shown || !layout.OverClient);
    controls.Label2->setVisible(!shown || !layout.OverClient);
    FWindow.setFixedSize(FWindow.sizeHint());
    FWindow.move(TPanelLayout::KeptOnScreen(FWindow.frameGeometry(), FWindow.screen()->availableGeometry()));
    controls.ProgramMenu->setChecked(shown);
    controls.ProgramBtn->setChecked(shown);
}

void TProgramPart::ShowLesson(QWidget* lesson)
{
    FLessonShown = lesson != nullptr;
    FComponents.Controls.ProgramPanel->ShowInPlaceOfLines(lesson);
    PlaceOwnButtonsRow();
}

TPanelLayout TProgramPart::Place() const
{
    const TMainControls& controls = FComponents.Controls;
    const int frameWidth = FWindow.frameGeometry().width() - FWindow.width();
    const QRect bars(controls.MainToolBar->geometry().bottomLeft() + QPoint(0, 1),
        controls.MainStatusBar->geometry().topRight() - QPoint(0, 1));
    return TPanelLayout::ForScreen(FWindow.screen()->availableGeometry().width() - frameWidth,
        TMainControls::kClientSize, TMainControls::kViewGeometry, bars, TProgramPanel::kWidth);
}

void TProgramPart::PlaceView(const QRect& view)
{
    TDXViewport* placeholder = FComponents.Controls.DXViewport;
    if (placeholder->geometry() == view)
        return;
    placeholder->setGeometry(view);
    QWidget* renderForm = FComponents.DXCore.RenderForm();
    if (!renderForm)
        return;  // made at start-up over the placeholder, as it is then
    try {
        FComponents.DXCore.ResizeViewport(view.width(), view.height());
    } catch (Errors value) {
        TDXCore::ComponentError(value);
    }
    renderForm->setGeometry(view);
}

void TProgramPart::PlaceOwnButtonsRow()
{
    // A lesson's lines need the room more than the buttons, which a lesson does not use; the
    // row is only as tall as its buttons need, so the program's lines keep the rest.
    const TMainControls& controls = FComponents.Controls;
    const bool shown = controls.ProgramPanel->isVisible() && !FLessonShown;
    const int rowHeight = shown ? controls.OwnButtonsRow->NeededHeight() : 0;
    const QRect column = Place().Panel;
    controls.ProgramPanel->setGeometry(column.adjusted(0, 0, 0, -rowHeight));
    controls.OwnButtonsRow->setGeometry(
        column.left(), column.bottom() + 1 - rowHeight, column.width(), rowHeight);
    controls.OwnButtonsRow->setVisible(shown);
}

void TProgramPart::Update()
{
    const TWindowLife& life = FWorkspace.Life();
    if (!life.HasWorkspace() || FWorkspace.Notebook().PageCount() == 0)
        return;
    const TPageProgram& program = FWorkspace.Notebook().Shown().Program();
    TProgramPanel* panel = FComponents.Controls.ProgramPanel;
    panel->ShowProgram(program.Actions, program.Cursor);
    // The line that is walking is the last one in force.
    panel->SetRunning(life.Walks() ? program.Cursor - 1 : -1);
    panel->SetPlaying(life.Plays());
}
