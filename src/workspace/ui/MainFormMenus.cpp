// The workspace window's menus: the settings dialogs, each filled from the turtle, shown modally,
// and only an OK changes anything; help; the Zeszyt menu and undo, which forward to the
// notebook's flow; and the menus' hints in the status bar.
#include "MainForm.h"

#include "platform/win/MessageBox.h"
#include "scene3d/TextureStore.h"
#include "workspace/characters/AnimationEntry.h"
#include "workspace/helpwindow/HelpWindow.h"
#include "workspace/settings/SettingsExchange.h"
#include "workspace/sheet/BackgroundPicture.h"
#include "workspace/sheet/PenSettings.h"
#include "workspace/ui/AboutDlg.h"
#include "workspace/ui/CharacterPortrait.h"
#include "workspace/ui/DisplayDlg.h"
#include "workspace/ui/MainParts.h"
#include "workspace/ui/PenDlg.h"
#include "workspace/ui/PosDlg.h"
#include "workspace/ui/ScreenDlg.h"
#include "workspace/ui/ShapeDlg.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QToolButton>

void TMainForm::ConnectMenus()
{
    const auto on = [this](QAction* action, void (TMainForm::*handler)()) {
        connect(action, &QAction::triggered, this, handler);
    };
    on(Controls.NewMenu, &TMainForm::NewBtnClick);
    on(Controls.OpenMenu, &TMainForm::LoadBtnClick);
    on(Controls.SaveMenu, &TMainForm::SaveBtnClick);
    on(Controls.SaveAsMenu, &TMainForm::SaveAsBtnClick);
    // A timer event, handled in the frame loop's pump or while it waits for the next frame, so
    // the copy's milliseconds never lengthen a frame's own work.
    FRecoveryCheck.setInterval(TRecoveryTimer::kCheckMs);
    connect(&FRecoveryCheck, &QTimer::timeout, this, [this] { FWorkspace.Flow().WriteRecoveryWhenDue(); });
    FRecoveryCheck.start();
    on(Controls.UndoMenu, &TMainForm::UndoBtnClick);
    on(Controls.RedoMenu, &TMainForm::RedoBtnClick);
    // Both keys people know for redo.
    Controls.RedoMenu->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    on(Controls.SetBGMenu, &TMainForm::SetBGMenuClick);
    on(Controls.PenMenu, &TMainForm::PenMenuClick);
    on(Controls.PosMenu, &TMainForm::PosMenuClick);
    on(Controls.ScreenMenu, &TMainForm::ScreenMenuClick);
    on(Controls.DisplayMenu, &TMainForm::DisplayMenuClick);
    on(Controls.ContHelpMenu, &TMainForm::ContHelpMenuClick);
    on(Controls.TutorMenu, &TMainForm::TutorBtnClick);
    on(Controls.AboutMenu, &TMainForm::AboutMenuClick);
    on(Controls.HelpBtn, &TMainForm::ContHelpMenuClick);
    on(Controls.TutorBtn, &TMainForm::TutorBtnClick);
    connect(Controls.ShapeBtn, &QToolButton::clicked, this, &TMainForm::ShapeBtnClick);

    // A menu's hints go to the status bar's first panel while the pointer is on its items.
    const auto hint = [this](QAction* action) { ShowStatusHint(action->statusTip()); };
    connect(menuBar(), &QMenuBar::hovered, this, hint);
    for (QMenu* menu : {Controls.SheetMenu, Controls.EditMenu, Controls.OptionsMenu, Controls.HelpMenu}) {
        connect(menu, &QMenu::hovered, this, hint);
        connect(menu, &QMenu::aboutToHide, this, [this] { ShowStatusHint(QString()); });
    }
    ShowStatusHint(QString());
}

void TMainForm::ShowStatusHint(const QString& hint)
{
    FStatusHint = hint;
    Controls.StatusPanels[0]->setText(hint.isEmpty() ? FWorkspace.Flow().Document().ShownName() : hint);
}

bool TMainForm::event(QEvent* event)
{
    // The controls' hints, as the pointer moves over them.
    if (event->type() == QEvent::StatusTip) {
        ShowStatusHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::PenMenuClick()
{
    if (!FWorkspace.Life().HasWorkspace())
        return;
    PenDlg->Fill(TSettingsExchange::PenFields(FWorkspace.Turtle()));
    if (PenDlg->ShowModal() != win::idOk)
        return;
    // Worked out on a copy: what the dialog set, in range, is the action.
    TurtleState turtle = FWorkspace.Turtle();
    TSheet sheet;
    TPenSettings pen(turtle, sheet);
    TSettingsExchange::ApplyPen(TSettingsExchange::ReadPen(PenDlg->Fields()), turtle, pen);
    TAction action{TActionKind::PenDialog};
    action.Pen = {turtle.PenMode, turtle.PenDown, turtle.PenWidth, turtle.ColorIndex};
    Perform(action);
}

void TMainForm::PosMenuClick()
{
    if (!FWorkspace.Life().HasWorkspace())
        return;
    ShowPortraits();
    PosDlg->Fill(TSettingsExchange::PosFields(FWorkspace.Turtle()));
    if (PosDlg->ShowModal() != win::idOk)
        return;
    TurtleState turtle = FWorkspace.Turtle();
    TSettingsExchange::ApplyPos(TSettingsExchange::ReadPos(PosDlg->Fields(), QLocale()), turtle);
    TAction action{TActionKind::TurtleDialog};
    action.Place = {turtle.X, turtle.Y, turtle.Heading};
    Perform(action);
}

void TMainForm::ScreenMenuClick()
{
    if (!FWorkspace.Life().HasWorkspace())
        return;
    ScreenDlg->BGColorEdit->setText(TSettingsExchange::ScreenField(FWorkspace.Turtle()));
    if (ScreenDlg->ShowModal() != win::idOk)
        return;
    TurtleState turtle = FWorkspace.Turtle();
    TSheet sheet;
    TPenSettings pen(turtle, sheet);
    if (TSettingsExchange::ApplyScreen(ScreenDlg->BGColorEdit->text(), pen, sheet).Wiped)
        Perform({TActionKind::ScreenDialog, turtle.BackgroundIndex});
}

void TMainForm::DisplayMenuClick()
{
    DisplayDlg->ShowModal();
}

void TMainForm::ShapeBtnClick()
{
    if (!FWorkspace.Life().HasWorkspace())
        return;
    ShowPortraits();
    ShapeDlg->SetShape(FWorkspace.Turtle().Character);
    if (ShapeDlg->ShowModal() != win::idOk || ShapeDlg->Shape() == FShownCharacter)
        return;
    Perform({TActionKind::Character, ShapeDlg->Shape()});
}

void TMainForm::ShowPortraits()
{
    // Drawn from the characters' own meshes, once, so a picture always shows what will walk.
    if (FPortraitsShown || !FArchive)
        return;
    std::array<QPixmap, 3> portraits;
    for (int character = 1; character <= 3; ++character) {
        std::unique_ptr<uint8_t[]> data;
        int32_t size = 0;
        const std::string entry = TAnimationEntry::Name(character, FAnimation);
        QImage portrait;
        if (FArchive->Read(entry.c_str(), data, size))
            portrait = TCharacterPortrait::Render(data.get(), static_cast<size_t>(size),
                TCharacterPortrait::kSize, LoadTextureCallback, &DXCore.Textures());
        portraits[static_cast<size_t>(character - 1)] = QPixmap::fromImage(portrait);
    }
    ShapeDlg->Pictures.SetPortraits(portraits);
    PosDlg->Pictures.SetPortraits(portraits);
    FPortraitsShown = true;
}

void TMainForm::ChangeCharacter(int character)
{
    const int32_t previous = FShownCharacter;
    if (!SelectAnimation(character, FAnimation) && previous != 0)
        SelectAnimation(previous, FAnimation);
    UpdateStatusBar();
}

void TMainForm::SetBGMenuClick()
{
    if (!FWorkspace.Life().HasWorkspace() || SetBGDlg->exec() != QDialog::Accepted
        || SetBGDlg->selectedFiles().isEmpty())
        return;
    LoadBackgroundPicture(SetBGDlg->selectedFiles().first());
}

void TMainForm::AboutMenuClick()
{
    AboutDlg->ShowModal();
}

void TMainForm::ContHelpMenuClick()
{
    HelpWindow->ShowContents("Oze");
}

void TMainForm::TutorBtnClick()
{
    HelpWindow->ShowContents("OzeLess");
}

// --- the Zeszyt menu and undo -------------------------------------------------------------------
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

void TMainForm::UndoBtnClick()
{
    FWorkspace.Flow().Undo();
}

void TMainForm::RedoBtnClick()
{
    FWorkspace.Flow().Redo();
}

void TMainForm::UpdateProgramViews()
{
    Controls.UndoMenu->setEnabled(FWorkspace.Flow().CanUndo());
    Controls.RedoMenu->setEnabled(FWorkspace.Flow().CanRedo());
    FParts->Program.Update();
    FParts->OwnButtons.Update();
    FParts->BigView.ShowLines();
    FParts->Lessons.Update();
    FParts->Challenges.Update();
}
