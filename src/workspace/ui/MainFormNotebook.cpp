// The notebook's menus and dialogs: the Zeszyt menu and undo forward to the notebook's flow,
// which asks the window for its questions and dialogs here; printing and exporting pages.
#include "MainForm.h"

#include "platform/win/Clock.h"
#include "platform/win/MessageBox.h"
#include "workspace/notebook/PageExport.h"
#include "workspace/notebook/PrintLayout.h"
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
    connect(&FRecoveryCheck, &QTimer::timeout, this, [this] { FFlow.WriteRecoveryWhenDue(); });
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

void TMainForm::ClearWorkspace()
{
    // The fresh page is painted in the reset turtle's background, which its indicator shows.
    FNotebook.ClearNotebook();
    ResetTurtle(FTurtle);
    FSheet.Clear();
    FNotebook.StartNotebook();
}

void TMainForm::ApplyTurtleRecord()
{
    // The pen, the indicators and the two toggles follow the turtle record of the shown page.
    ShowIndicator(FPen.SetPenColor(FTurtle.ColorIndex));
    ShowIndicator(FPen.SetPenWidth(FTurtle.PenWidth));
    ShowIndicator(FPen.SetBackgroundColor(FTurtle.BackgroundIndex));
    SetPenDown(FTurtle.PenDown);
    Controls.ShowBtn->setChecked(!FTurtle.Hidden);
    if (FTurtle.Character != FShownCharacter)
        ChangeCharacter(FTurtle.Character);
}

// --- the Zeszyt menu -------------------------------------------------------------------------
// Each may give the notebook another name, which the status bar then shows unless a hint covers it.

void TMainForm::NewBtnClick()
{
    FFlow.New();
    ShowStatusHint(FStatusHint);
}

void TMainForm::LoadBtnClick()
{
    FFlow.Load();
    ShowStatusHint(FStatusHint);
}

void TMainForm::SaveBtnClick()
{
    FFlow.Save();
    ShowStatusHint(FStatusHint);
}

void TMainForm::SaveAsBtnClick()
{
    FFlow.SaveAs();
    ShowStatusHint(FStatusHint);
}

void TMainForm::PrintMenuClick()
{
    if (!FLife.HasWorkspace())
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
    dialog.setMinMax(1, FNotebook.PageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    int first = 0;
    int last = FNotebook.PageCount() - 1;
    if (printer.printRange() == QPrinter::CurrentPage) {
        first = last = FNotebook.CurrentPage();
    } else if (printer.printRange() == QPrinter::PageRange) {
        first = printer.fromPage() - 1;
        last = printer.toPage() - 1;
    }
    const auto pictures = TPageExport::Pictures(FNotebook.Content(), FloorPalette(), first, last);
    // Each page's program beside its picture: the lines in force.
    std::vector<std::vector<TAction>> programs;
    for (int page = first; page <= last; ++page) {
        const TPageProgram& program = FProgram.Record(page).Program();
        programs.emplace_back(program.Actions.begin(), program.Actions.begin() + program.Cursor);
    }
    if (!TPrintLayout::Print(printer, NotebookName(), pictures, programs))
        Ask(QString::fromUtf8(kPrintFailedText), win::mbOk | win::mbIconExclamation);
}

void TMainForm::ExportMenuClick()
{
    if (!FLife.HasWorkspace())
        return;
    const int which = Ask(QString::fromUtf8(kExportAllText), win::mbYesNoCancel | win::mbIconQuestion);
    if (which != win::idYes && which != win::idNo)
        return;
    // Qt's own dialogs whatever the desktop offers, so that they speak Polish like the rest.
    QFileDialog dialog(this, QString::fromUtf8(kExportCaption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(TPageExport::StartFolder());
    const bool all = which == win::idYes;
    const int page = all ? TPageExport::kAllPages : FNotebook.CurrentPage();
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
    const auto pictures = TPageExport::Pictures(FNotebook.Content(), FloorPalette(), page);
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
    Controls.UndoMenu->setEnabled(FFlow.CanUndo());
    Controls.RedoMenu->setEnabled(FFlow.CanRedo());
}

void TMainForm::UndoBtnClick()
{
    FFlow.Undo();
}

void TMainForm::RedoBtnClick()
{
    FFlow.Redo();
}
