// The program panel beside the 3D view: the shown page's lines, playing them again, one line at a
// time, going back in time to any line, and a line changed, deleted or moved; shown or hidden as
// the child last left it.
#include "MainForm.h"

#include "platform/win/MessageBox.h"
#include "scene3d/DXViewport.h"
#include "workspace/notebook/NotebookStore.h"
#include "workspace/notebook/PageExport.h"
#include "workspace/program/ProgramEdit.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/LineEditDlg.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>

namespace {

constexpr const char* kPanelShownKey = "ProgramPanel/Shown";
constexpr const char* kSpeedKey = "ProgramPanel/Speed";  // the speed track's position
constexpr const char* kExportProgramCaption = "Eksportuj program";
constexpr const char* kExportProgramFilter = "Pliki tekstowe (*.txt)";
constexpr const char* kExportProgramFailedText = "Nie udało się zapisać programu w pliku %1.";

}  // namespace

QSettings TMainForm::Choices()
{
    return QSettings(
        QDir(TNotebookStore::DefaultDataFolder()).filePath("turtle3d.ini"), QSettings::IniFormat);
}

void TMainForm::ConnectProgramPanel()
{
    connect(Controls.ProgramMenu, &QAction::triggered, this, &TMainForm::ProgramMenuClick);
    connect(Controls.ProgramBtn, &QAction::triggered, this, &TMainForm::ProgramMenuClick);
    connect(Controls.ExportProgramMenu, &QAction::triggered, this, &TMainForm::ExportProgramMenuClick);
    TProgramPanel* panel = Controls.ProgramPanel;
    connect(
        panel, &TProgramPanel::LineClicked, this, [this](int count) { FWorkspace.Flow().GoToLine(count); });
    connect(panel, &TProgramPanel::EditAsked, this, [this](const TOutlineNode& row) {
        if (!FWorkspace.Life().TakesPresses() || FWorkspace.Notebook().PageCount() == 0)
            return;
        const TPageProgram program = FWorkspace.Notebook().Shown().Program();
        if (!TProgramOutline::Holds(row, program.Actions))
            return;
        TLineEditDlg dialog(program, row, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The page is worked out again and shown at once, as after an undo.
        if (const auto edited = TProgramEdit::Apply(program, row, dialog.Answer()))
            FWorkspace.Flow().Edit(*edited);
    });
    connect(
        panel, &TProgramPanel::PlayClicked, this, [this, panel] { Apply(FWorkspace.Play(panel->Speed())); });
    connect(panel, &TProgramPanel::StepClicked, this, [this] { Apply(FWorkspace.Step()); });
    connect(panel, &TProgramPanel::StopClicked, this, [this] { Apply(FWorkspace.Stop()); });
    ShowProgramPanel(Choices().value(kPanelShownKey, false).toBool());
    // The speed the child last chose; the track keeps a stored position within its range.
    panel->SpeedTrack->setValue(Choices().value(kSpeedKey, panel->SpeedTrack->value()).toInt());
    connect(panel, &TProgramPanel::SpeedChanged, this,
        [panel] { Choices().setValue(kSpeedKey, panel->SpeedTrack->value()); });
}

void TMainForm::ProgramMenuClick()
{
    const bool shown = !Controls.ProgramPanel->isVisible();
    ShowProgramPanel(shown);
    Choices().setValue(kPanelShownKey, shown);
}

void TMainForm::ShowProgramPanel(bool shown)
{
    // The window grows to the right where the screen it is on has room, else the panel takes
    // the right of the client area; then the window is moved on to the screen.
    const TPanelLayout layout = PanelPlace();
    Controls.ProgramPanel->setVisible(shown);
    PlaceOwnButtonsRow();
    FClient->setFixedSize(shown ? layout.ClientWidth : kClientWidth, kClientHeight);
    PlaceView(shown ? layout.View : TMainControls::kViewGeometry);
    // The mouse's hints under the view would run under a panel lying over the client area.
    Controls.Label1->setVisible(!shown || !layout.OverClient);
    Controls.Label2->setVisible(!shown || !layout.OverClient);
    setFixedSize(sizeHint());
    move(TPanelLayout::KeptOnScreen(frameGeometry(), screen()->availableGeometry()));
    Controls.ProgramMenu->setChecked(shown);
    Controls.ProgramBtn->setChecked(shown);
}

TPanelLayout TMainForm::PanelPlace() const
{
    const int frameWidth = frameGeometry().width() - width();
    const QRect bars(Controls.MainToolBar->geometry().bottomLeft() + QPoint(0, 1),
        Controls.MainStatusBar->geometry().topRight() - QPoint(0, 1));
    return TPanelLayout::ForScreen(screen()->availableGeometry().width() - frameWidth,
        {kClientWidth, kClientHeight}, TMainControls::kViewGeometry, bars, TProgramPanel::kWidth);
}

void TMainForm::PlaceView(const QRect& view)
{
    if (Controls.DXViewport->geometry() == view)
        return;
    Controls.DXViewport->setGeometry(view);
    QWidget* renderForm = DXCore.RenderForm();
    if (!renderForm)
        return;  // made at start-up over the placeholder, as it is then
    try {
        DXCore.ResizeViewport(view.width(), view.height());
    } catch (Errors value) {
        TDXCore::ComponentError(value);
    }
    renderForm->setGeometry(view);
}

void TMainForm::PlaceOwnButtonsRow()
{
    // A lesson's lines need the room more than the buttons, which a lesson does not use; the
    // row is only as tall as its buttons need, so the program's lines keep the rest.
    const bool shown = Controls.ProgramPanel->isVisible() && !FLesson;
    const int rowHeight = shown ? Controls.OwnButtonsRow->NeededHeight() : 0;
    const QRect column = PanelPlace().Panel;
    Controls.ProgramPanel->setGeometry(column.adjusted(0, 0, 0, -rowHeight));
    Controls.OwnButtonsRow->setGeometry(
        column.left(), column.bottom() + 1 - rowHeight, column.width(), rowHeight);
    Controls.OwnButtonsRow->setVisible(shown);
}

void TMainForm::UpdateProgramPanel()
{
    const TWindowLife& life = FWorkspace.Life();
    if (!life.HasWorkspace() || FWorkspace.Notebook().PageCount() == 0)
        return;
    const TPageProgram& program = FWorkspace.Notebook().Shown().Program();
    Controls.ProgramPanel->ShowProgram(program.Actions, program.Cursor);
    // The line that is walking is the last one in force.
    Controls.ProgramPanel->SetRunning(life.Walks() ? program.Cursor - 1 : -1);
    Controls.ProgramPanel->SetPlaying(life.Plays());
    UpdateOwnButtons();
    ShowBigViewLines();
}

std::optional<QString> TMainForm::AskExportName(const char* caption, const char* filter, const char* suffix)
{
    // Qt's own dialog whatever the desktop offers, so that it speaks Polish like the rest.
    QFileDialog dialog(this, QString::fromUtf8(caption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(TPageExport::StartFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8(filter));
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(TPageExport::PageName(NotebookName(), FWorkspace.Notebook().CurrentPage() + 1) + "."
        + QString::fromUtf8(suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void TMainForm::ExportProgramMenuClick()
{
    if (!FWorkspace.Life().HasWorkspace() || FWorkspace.Notebook().PageCount() == 0)
        return;
    const std::optional<QString> fileName = AskExportName(kExportProgramCaption, kExportProgramFilter, "txt");
    if (!fileName)
        return;
    const TPageProgram& program = FWorkspace.Notebook().Shown().Program();
    const std::span<const TAction> inForce(program.Actions.data(), static_cast<size_t>(program.Cursor));
    // Written whole or not at all: a failed write leaves whatever file was there.
    QSaveFile file(*fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(TProgramTexts::ProgramText(inForce).toUtf8()) < 0
        || !file.commit())
        win::messageBox(QString::fromUtf8(kExportProgramFailedText).arg(file.fileName()).toStdString(),
            TNotebookDocument::kTitle, win::mbOk | win::mbIconExclamation);
}
