#pragma once

#include "archive/JoinFile.h"
#include "workspace/desk/Workspace.h"
#include "workspace/texts/WorkspaceTexts.h"
#include "workspace/turtle/CameraNavigator.h"
#include "workspace/ui/FlowDialogs.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/WorkspaceView.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class TProgressForm;
struct TMainParts;
struct TPageTurn;

// The workspace window: the controls, the 3D view, the dialogs and the keys around the workspace
// (TWorkspace), which presses, walks and plays without a window; the window hands it the child's
// presses and each frame's milliseconds and shows what it answers. What the window is made of is
// TMainComponents; its parts beyond the controls' own handlers (the program panel, own buttons,
// the big view, lessons, reading aloud, printing and the film) are TMainParts. Its frame loop runs
// inside the start timer's handler and pumps the window messages once per frame, so every other
// handler runs nested inside a frame. Start-up, frame loop and teardown live in MainForm.cpp, the
// handlers of the controls in MainFormCommands.cpp, the menus' in MainFormMenus.cpp.
class TMainForm : public QMainWindow, private TMainComponents, private TWorkspaceView {
public:
    TMainForm();
    ~TMainForm() override;

    // The workspace the window shows: its turtle, sheet, notebook and life.
    const TWorkspace& Workspace() const { return FWorkspace; }
    // For tests, which drive and read the window's components and parts as a child would.
    TMainComponents& Components() { return *this; }
    TMainParts& Parts() { return *FParts; }

    void StartTimerTimer();
    void ExitMenuClick();

    // The six command buttons' clicks, which the loop over the command table connects, and the
    // page buttons'.
    void ForwardBtnClick();
    void BackwardBtnClick();
    void RightBtnClick();
    void LeftBtnClick();
    void CircleBtnClick();
    void SquareBtnClick();
    void NewPageBtnClick();
    void DelPageBtnClick();
    void PrevPageBtnClick();
    void NextPageBtnClick();

    // The menus, the tool bar's help buttons and the character button: each dialog is filled
    // from the turtle, shown modally, and only an OK presses anything.
    void PenMenuClick();
    void PosMenuClick();
    void ScreenMenuClick();
    void DisplayMenuClick();
    void ShapeBtnClick();
    void SetBGMenuClick();
    void AboutMenuClick();
    void ContHelpMenuClick();
    void TutorBtnClick();
    void UndoBtnClick();
    void RedoBtnClick();

    // The notebook as a document on disk, through the notebook's flow.
    QString NotebookName() const { return FWorkspace.Flow().Document().NotebookName(); }
    void NewBtnClick();
    void LoadBtnClick();
    void SaveBtnClick();
    void SaveAsBtnClick();
    // Writes the recovery copy at once when the notebook holds unsaved drawings: before the
    // program tells the child that something went wrong.
    void KeepDrawings() { FWorkspace.Flow().KeepDrawings(); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Start-up, frame loop, teardown.
    bool StartUp();
    void FailStartUp(const char* text);
    // The frame loop, then the teardown once the window closed.
    void RunFrames();
    void FrameLoop();
    void TearDown();
    void UpdateStatusBar();
    // The status bar's first panel: the hint of what the pointer is on, or when there is none
    // (an empty hint) the notebook's name.
    void ShowStatusHint(const QString& hint);

    // The turtle's commands.
    void ConnectCommands();
    void PressCommand(TCommand command);
    // The one way a press changes the shown page: the workspace takes it (TWorkspace::Press) and
    // the window shows what changed. Every press the workspace took is held against the lesson
    // followed, if any, and a new line is read aloud.
    void Perform(const TAction& action) override;
    // Shows what a call into the workspace changed: the sheet on the floor, the shown page's pen,
    // character and figures, the program's views; the wait cursor, the refused input and the
    // walking character follow the workspace's life; a close that waited for a walk goes on.
    void Apply(const TWorkspaceChange& change) override;
    void ShowScene(const TWorkspaceChange& change, uint32_t ms) override;
    // The walking character `ms` further on, where the turtle stands, and the camera after it.
    void PlaceScene(uint32_t ms);
    // A walk's start, and the end of the last, dispatch pending messages, as they always did.
    void BeginMotion();
    void EndMotion();
    void HomeBtnClick();
    void ShowPageTurn(const TPageTurn& turn, const TWorkspaceChange& change);

    // The sheet and its pen.
    void UploadSheet();
    void ColorImageMouseUp(QPoint at);
    void WidthImageClick(QPoint at);
    void PenBtnClick();
    // The pen's indicators and toggles, and the character on the floor, follow the shown page.
    void ApplyTurtleRecord();
    void ClearBtnClick();
    void FillBtnClick();
    bool LoadBackgroundPicture(const QString& fileName);

    // The character.
    // True when the character now on the floor is `character`, in pose `n`.
    bool SelectAnimation(int character, int n);
    bool LoadAnimationEntry(const char* name);
    void ShowBtnClick();
    // Another character on the floor; one that cannot be loaded leaves the current one there.
    void ChangeCharacter(int character);
    // The pictures of the characters in the dialogs that choose one, drawn once.
    void ShowPortraits();

    // The menus (MainFormMenus.cpp).
    void ConnectMenus();
    // Undo, redo, the program panel, own buttons, the big view and the lesson follow the shown
    // page's program and the window's life.
    void UpdateProgramViews();

    std::unique_ptr<TProgressForm> ProgressForm;
    std::unique_ptr<TJoinFile> FArchive;
    TFlowDialogs FFlowDialogs;
    TWorkspace FWorkspace;
    TCameraNavigator FCamera;
    TWorkspaceTexts FTexts;
    std::unique_ptr<TMainParts> FParts;
    QString FStatusHint;  // shown in the status bar's first panel instead of the notebook's name
    int32_t FAnimation = 0;
    int32_t FShownCharacter = 0;  // the character on the floor, 0 for none
    bool FPortraitsShown = false;
    QTimer FRecoveryCheck;  // asks the flow whether the recovery copy is due
    bool FWaitCursor = false;
};
