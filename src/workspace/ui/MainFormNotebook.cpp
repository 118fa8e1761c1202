// The notebook's menus and dialogs: the Zeszyt menu and undo forward to the notebook's flow,
// which asks the window for its questions and dialogs here; printing and exporting pages.
#include "MainForm.h"

#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "workspace/notebook/PageExport.h"
#include "workspace/notebook/PrintLayout.h"
#include "workspace/sheet/IndicatorUpdate.h"
#include "workspace/sheet/PenSettings.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/SaveDlg.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

namespace {

constexpr const char* kExportAllText
    = "Zapisać jako obrazki wszystkie strony zeszytu? (Nie: tylko tę stronę)";
constexpr const char* kPrintFailedText = "Nie udało się wydrukować zeszytu.";
constexpr const char* kExportCaption = "Eksportuj kartkę";
constexpr const char* kExportFilter = "Obrazy PNG (*.png)";

}  // namespace

void TMainForm::MakeNotebookDialogs()
{
    OpenDlg = new TOpenDlg(this);
    SaveDlg = new TSaveDlg(this);
}

void TMainForm::ConnectNotebookMenu()
{
    const auto on = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(Controls.NewMenu, &TMainForm::NewBtnClick);
    on(Controls.OpenMenu, &TMainForm::LoadBtnClick);
    on(Controls.SaveMenu, &TMainForm::SaveBtnClick);
    on(Controls.SaveAsMenu, &TMainForm::SaveAsBtnClick);
    on(Controls.PrintMenu, &TMainForm::PrintMenuClick);
    on(Controls.ExportMenu, &TMainForm::ExportMenuClick);
    // A timer event, handled in the frame loop's pump or while it waits for the next frame, so
    // the copy's milliseconds never lengthen a frame's own work.
    FRecoveryCheck.setInterval(TRecoveryTimer::kCheckMs);
    connect(&FRecoveryCheck, &QTimer::timeout, this, [this] { FWorkspace.Flow().WriteRecoveryWhenDue(); });
    FRecoveryCheck.start();
}

// --- what the notebook's flow asks of the window ----------------------------------------------

int TMainForm::Ask(const QString& text, uint32_t flags)
{
    return win::messageBox(text.toStdString(), TNotebookDocument::kTitle, flags);
}

std::optional<QString> TMainForm::ChooseNotebookToOpen(const std::vector<TNotebookEntry>& entries)
{
    OpenDlg->Fill(entries, FloorPalette());
    if (OpenDlg->ShowModal() != win::idOk)
        return std::nullopt;
    return OpenDlg->FileName->text();
}

std::optional<QString> TMainForm::ChooseNotebookName()
{
    if (SaveDlg->ShowModal() != win::idOk)
        return std::nullopt;
    return SaveDlg->FileName->text();
}

void TMainForm::ApplyTurtleRecord()
{
    ShowPen();
    if (FWorkspace.Turtle().Character != FShownCharacter)
        ChangeCharacter(FWorkspace.Turtle().Character);
}

void TMainForm::ShowPen()
{
    // The indicators and the two toggles follow the turtle record of the shown page.
    const TurtleState& turtle = FWorkspace.Turtle();
    for (const TIndicatorUpdate& indicator : TPenSettings::Indicators(turtle))
        ShowIndicator(indicator);
    SetPenDown(turtle.PenDown);
    Controls.ShowBtn->setChecked(!turtle.Hidden);
}

// --- the Zeszyt menu -------------------------------------------------------------------------
// Each may give the notebook another name, which the status bar then shows unless a hint covers it.

void TMainForm::NewBtnClick()
{
    FWorkspace.Flow().New();
    ShowStatusHint(FStatusHint);
}

void TMainForm::LoadBtnClick()
{
    FWorkspace.Flow().Load();
    ShowStatusHint(FStatusHint);
}

void TMainForm::SaveBtnClick()
{
    FWorkspace.Flow().Save();
    ShowStatusHint(FStatusHint);
}

void TMainForm::SaveAsBtnClick()
{
    FWorkspace.Flow().SaveAs();
    ShowStatusHint(FStatusHint);
}

void TMainForm::PrintMenuClick()
{
    if (!FWorkspace.Life().HasWorkspace())
        return;
    // The printer's own resolution: the picture's whole-pixel enlargement then comes close to the
    // paper's width, where the screen's would stop at a fraction of it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(TPageExport::FileBase(NotebookName()));
    QPrintDialog dialog(&printer, this);
    // Setting the options replaces Qt's own: printing to a PDF file is named here too, for a
    // computer with no printer set up.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange
        | QAbstractPrintDialog::PrintCurrentPage | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, FWorkspace.Notebook().PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    int first = 0;
    int last = FWorkspace.Notebook().PageCount() - 1;
    if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = FWorkspace.Notebook().CurrentPage();
    } else if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    }
    const auto pictures = TPageExport::Pictures(FWorkspace.Notebook().Content(), FloorPalette(), first, last);
    // Each page's program beside its picture: the lines in force.
    std::vector<std::vector<TAction>> programs;
    for (int page = first; page <= last; ++page) {
        const TPageProgram& program = FWorkspace.Notebook().Pages(page).Record().Program();
        programs.emplace_back(program.Actions.begin(), program.Actions.begin() + program.Cursor);
    }
    if (!TPrintLayout::Print(printer, NotebookName(), pictures, programs))
        Ask(QString::fromUtf8(kPrintFailedText), win::mbOk | win::mbIconExclamation);
}

void TMainForm::ExportMenuClick()
{
    if (!FWorkspace.Life().HasWorkspace())
        return;
    const int which = Ask(QString::fromUtf8(kExportAllText), win::mbYesNoCancel | win::mbIconQuestion);
    if (which != win::idYes && which != win::idNo)
        return;
    // Qt's own dialogs whatever the desktop offers, so that they speak Polish like the rest.
    QFileDialog dialog(this, QString::fromUtf8(kExportCaption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(TPageExport::StartFolder());
    const bool all = which == win::idYes;
    const int page = all ? TPageExport::kAllPages : FWorkspace.Notebook().CurrentPage();
    if (all) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilter(QString::fromUtf8(kExportFilter));
        dialog.setDefaultSuffix("png");
        dialog.selectFile(TPageExport::PageName(NotebookName(), page + 1) + ".png");
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().first();
    const auto pictures = TPageExport::Pictures(FWorkspace.Notebook().Content(), FloorPalette(), page);
    const files::Result<void> exported = all ? TPageExport::Export(chosen, NotebookName(), pictures)
                                             : TPageExport::ExportPage(chosen, pictures.front());
    if (!exported)
        Ask(exported.refusal().message, win::mbOk | win::mbIconExclamation);
}

// --- the programs, undo and recovery ----------------------------------------------------------------

TRecoveryTimer::Clock TMainForm::RecoveryClock()
{
    // The clock every frame reads, so a test's fake clock moves the recovery copy's times too;
    // its 32-bit ticks are summed up so a time survives their wrap.
    return [last = win::tickCount(), total = int64_t{0}]() mutable {
        const uint32_t now = win::tickCount();
        total += static_cast<uint32_t>(now - last);
        last = now;
        return total;
    };
}

void TMainForm::UpdateProgramViews()
{
    UpdateUndoMenu();
    UpdateProgramPanel();
    UpdateLessonView();
}

void TMainForm::UpdateUndoMenu()
{
    Controls.UndoMenu->setEnabled(FWorkspace.Flow().CanUndo());
    Controls.RedoMenu->setEnabled(FWorkspace.Flow().CanRedo());
}

void TMainForm::UndoBtnClick()
{
    FWorkspace.Flow().Undo();
}

void TMainForm::RedoBtnClick()
{
    FWorkspace.Flow().Redo();
}
