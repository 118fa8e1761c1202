#pragma once

#include "archive/JoinFile.h"
#include "platform/files/Result.h"
#include "platform/speech/Voice.h"
#include "scene3d/DXAnimation.h"
#include "scene3d/DXCamera.h"
#include "scene3d/DXCore.h"
#include "scene3d/DXInput.h"
#include "scene3d/DXLight.h"
#include "scene3d/DXScene.h"
#include "scene3d/DXSound.h"
#include "scene3d/FramePacer.h"
#include "workspace/desk/Workspace.h"
#include "workspace/layout/PanelLayout.h"
#include "workspace/lessons/LessonFollow.h"
#include "workspace/texts/WorkspaceTexts.h"
#include "workspace/turtle/CameraNavigator.h"
#include "workspace/ui/MainControls.h"
#include "workspace/ui/NormalView.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <optional>

class QFileDialog;
class QSettings;
class TAboutDlg;
class TBigView;
class TDisplayDlg;
class TLessonView;
class TFilmProgressDlg;
struct TFilmRecording;
class THelpWindow;
class TOpenDlg;
class TOwnButtonDlg;
class TSaveDlg;
class TPenDlg;
class TPosDlg;
class TProgressForm;
class TScreenDlg;
class TShapeDlg;
struct TIndicatorUpdate;
struct TPageTurn;

// The workspace window: the controls, the 3D view, the dialogs and the keys around the workspace
// (TWorkspace), which presses, walks and plays without a window; the window hands it the child's
// presses and each frame's milliseconds and shows what it answers. Its frame loop runs inside the
// start timer's handler and pumps the window messages once per frame, so every other handler runs
// nested inside a frame. Start-up, frame loop and teardown live in MainForm.cpp, the handlers of
// the controls in MainFormCommands.cpp.
class TMainForm : public QMainWindow, private NotebookFlowHost {
    QWidget* FClient;  // the client area; first, because the 3D core is made on it

public:
    TMainForm();
    ~TMainForm() override;

    // The component settings and controls, reachable for tests.
    TMainControls Controls;
    TDXCore DXCore;
    TDXScene DXScene;
    TDXCamera DXCamera;
    TDXLight DXLight1, DXLight2;
    TDXInput DXInput;
    TDXSound DXSound;
    TDXAnimation DXAnimation;
    QTimer StartTimer;
    // The texture archive: beside the program, whatever directory it runs in.
    QString TextureArchive;
    // Holds the frame loop to the screen's refresh rate; tests may let frames run back to back.
    TFramePacer FramePacer;
    // The dialogs, made once with the window and reused; the window owns them.
    TAboutDlg* AboutDlg;
    TPenDlg* PenDlg;
    TPosDlg* PosDlg;
    TScreenDlg* ScreenDlg;
    TDisplayDlg* DisplayDlg;
    TShapeDlg* ShapeDlg;
    QFileDialog* SetBGDlg;
    THelpWindow* HelpWindow;
    TOpenDlg* OpenDlg;
    TSaveDlg* SaveDlg;
    TOwnButtonDlg* OwnButtonDlg = nullptr;

    // The workspace the window shows: its turtle, sheet, notebook and life.
    const TWorkspace& Workspace() const { return FWorkspace; }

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

    // The menus, the tool bar's help buttons and the character button.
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

    // The notebook as a document on disk (MainFormNotebook.cpp).
    QString NotebookName() const { return FWorkspace.Flow().Document().NotebookName(); }
    void NewBtnClick();
    void LoadBtnClick();
    void SaveBtnClick();
    void SaveAsBtnClick();
    void PrintMenuClick();
    void ExportMenuClick();
    void ExportProgramMenuClick();
    // Writes the shown page's program, played again in the 3D view, as an AVI film; a box with a
    // bar and "Anuluj" shows meanwhile (MainFormFilm.cpp).
    void ExportFilmMenuClick();
    TFilmProgressDlg* FilmProgressDlg = nullptr;
    // Shows or hides the program panel beside the 3D view (MainFormProgram.cpp).
    void ProgramMenuClick();
    // "Duży widok": the 3D view, the page's program and the turtle's figures fill the window's
    // screen; pressed again, or Esc, gives back the window as it was (MainFormBigView.cpp).
    void BigViewClick();
    bool InBigView() const { return FNormalView != nullptr; }
    TBigView* BigView() const { return FBigView; }
    // Writes the recovery copy at once when the notebook holds unsaved drawings: before the
    // program tells the child that something went wrong.
    void KeepDrawings() { FWorkspace.Flow().KeepDrawings(); }
    // Reading aloud (MainFormSpeech.cpp): the window speaks with `voice` from now on; tests hand
    // in one that records what it is asked to say.
    void UseVoice(std::unique_ptr<speech::Voice> voice);
    void ReadAloudMenuClick();
    // A lesson followed in the program panel (MainFormLessons.cpp): `file` names one of the
    // teacher's lessons ("lekcja01"); any other name is ignored. The lesson starts on the page as
    // it is, the panel opening when hidden; a lesson already followed gives way to it.
    void StartLesson(const QString& file);
    void EndLesson();
    const TLessonFollow* Lesson() const { return FLesson ? &*FLesson : nullptr; }
    TLessonView* LessonView() const { return FLessonView; }
    // The child's own buttons under the program panel (MainFormOwnButtons.cpp): "Zrób przycisk"
    // from the lines selected in the panel, a press, and a right click's "Zmień nazwę", "Usuń".
    void MakeOwnButton();
    void PressOwnButton(int index);
    void RenameOwnButton(int index);
    void RemoveOwnButton(int index);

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
    void PlaceCharacter();
    void AimCamera();
    void UpdateStatusBar();
    // The status bar's first panel: the hint of what the pointer is on, or when there is none
    // (an empty hint) the notebook's name.
    void ShowStatusHint(const QString& hint);
    // While a command runs, input to this window is dropped; unlike a disabled
    // window, every control keeps its look.
    void RefuseInput(bool refuse);
    bool RefusesInput(const QObject* watched, const QEvent* event) const;

    // The turtle's commands.
    void ConnectCommands();
    void PressCommand(TCommand command);
    // The one way a press changes the shown page: the workspace takes it (TWorkspace::Press) and
    // the window shows what changed. Every press the workspace took is held against the lesson
    // followed, if any, and a new line is read aloud.
    void Perform(const TAction& action);
    // Shows what a call into the workspace changed: the sheet on the floor, the shown page's pen,
    // character and figures, the program's views, and the input the window takes while
    // something walks; a close that waited for a walk goes on.
    void Apply(const TWorkspaceChange& change);
    // The wait cursor, the refused input and the walking character follow the workspace's life.
    void FollowLife();
    // A walk's start, and the end of the last, dispatch pending messages, as they always did.
    void BeginMotion();
    void EndMotion();
    void HomeBtnClick();
    // The window shows the shown page's record: sheet, turtle, pen, indicators and character.
    void ShowRecord() override;
    void ShowPageTurn(const TPageTurn& turn, const TWorkspaceChange& change);

    // The sheet and its pen.
    void UploadSheet();
    void FillSheet(int colorIndex);
    void ShowIndicator(const std::optional<TIndicatorUpdate>& update);
    void ColorImageMouseUp(QPoint at);
    void WidthImageClick(QPoint at);
    void PenBtnClick();
    void SetPenDown(bool down);
    // The pen's indicators and toggles, and the character on the floor, follow the shown page.
    void ApplyTurtleRecord();
    void ShowPen();
    void ClearBtnClick();
    void FillBtnClick();
    bool LoadBackgroundPicture(const QString& fileName);
    std::vector<QRgb> FloorPalette() const;

    // The character and the notebook.
    // True when the character now on the floor is `character`, in pose `n`.
    bool SelectAnimation(int character, int n);
    bool LoadAnimationEntry(const char* name);
    void ShowBtnClick();
    // Another character on the floor; one that cannot be loaded leaves the current one there.
    void ChangeCharacter(int character);

    // The dialogs and menus (MainFormDialogs.cpp).
    void MakeDialogs();
    void ConnectDialogs();
    void ShowPortraits();

    // The notebook's dialogs and what its flow asks of the window (MainFormNotebook.cpp).
    void MakeNotebookDialogs();
    void ConnectNotebookMenu();
    int Ask(const QString& text, uint32_t flags) override;
    std::optional<QString> ChooseNotebookToOpen(const std::vector<TNotebookEntry>& entries) override;
    std::optional<QString> ChooseNotebookName() override;
    static TRecoveryTimer::Clock RecoveryClock();
    // Undo, redo and the program panel follow the shown page's program and the window's life.
    void UpdateProgramViews();
    void UpdateUndoMenu();

    // The keys of the key table, their hints and the focus's frame (MainFormKeys.cpp).
    void ConnectKeys();

    // The program panel (MainFormProgram.cpp).
    void ConnectProgramPanel();
    void ShowProgramPanel(bool shown);
    // Where the panel and the 3D view go on the screen the window is on, the panel shown.
    TPanelLayout PanelPlace() const;
    // The 3D view at `view` in the client area, its device made anew when its size changes.
    void PlaceView(const QRect& view);
    // The row "Moje przyciski" under the panel, while the panel shows and no lesson is followed.
    void PlaceOwnButtonsRow();
    void UpdateProgramPanel();
    // The export's file name the child chose in the save dialog, beside the page's own name.
    std::optional<QString> AskExportName(const char* caption, const char* filter, const char* suffix);

    // Own buttons (MainFormOwnButtons.cpp). A press is a press like any other: the workspace
    // walks the button's lines one by one.
    void ConnectOwnButtons();
    void UpdateOwnButtons();
    // The film (MainFormFilm.cpp): one frame of it per turn of the frame loop; true when a frame
    // was written, so the loop does not wait for the screen.
    void ConnectFilm();
    bool FilmFrame();
    // The film is over, written or not; the window shows the page as it was before it.
    void EndFilm(const std::optional<files::Refusal>& failure);
    // A close came during the film: true when the child chose to stop it, which ends it as
    // "Anuluj" does; otherwise the film goes on.
    bool StopFilmToClose();
    QSize FilmSize() const;

    // Reading aloud (MainFormSpeech.cpp); says nothing while it is off.
    void ConnectSpeech();
    void Say(const QString& text);
    void SayLine(const TAction& action);
    // The menu item follows whether the voice can be heard; `wasOn` and now silent tells why.
    void ShowVoice(bool wasOn);
    // The choices the child leaves the window with, kept across runs in turtle3d.ini.
    static QSettings Choices();
    // The lesson followed (MainFormLessons.cpp).
    void ConnectLessons();
    // Holds a press the window took against the lesson's next line.
    void FollowLesson(const TAction& action, bool madeLine);
    // The praise once the lesson's last press is done and nothing walks any more.
    void UpdateLessonView();
    // The big view (MainFormBigView.cpp).
    void ConnectBigView();
    void EnterBigView();
    void LeaveBigView();
    void ShowBigViewLines();

    static constexpr int kClientWidth = 625;
    static constexpr int kClientHeight = 426;

    std::unique_ptr<TProgressForm> ProgressForm;
    std::unique_ptr<TJoinFile> FArchive;
    TWorkspace FWorkspace{*this, TNotebookStore(), RecoveryClock()};
    TCameraNavigator FCamera;
    TWorkspaceTexts FTexts;
    QString FStatusHint;  // shown in the status bar's first panel instead of the notebook's name
    int32_t FAnimation = 0;
    int32_t FShownCharacter = 0;  // the character on the floor, 0 for none
    bool FPortraitsShown = false;
    QTimer FRecoveryCheck;  // asks the flow whether the recovery copy is due
    rm::Frame* FFloorFrame = nullptr;
    rm::Texture* FFloorTexture = nullptr;
    bool FRefusingInput = false;  // the input filter is installed
    bool FWaitCursor = false;
    std::unique_ptr<speech::Voice> FVoice;
    std::optional<TLessonFollow> FLesson;
    TLessonView* FLessonView = nullptr;  // made on the first lesson; the program panel owns it
    bool FPraiseDue = false;  // the lesson was finished by a press still walking
    TBigView* FBigView = nullptr;  // made on the first big view; the client area owns it
    std::unique_ptr<TNormalView> FNormalView;  // while the big view is shown: the window to give back
    std::unique_ptr<TFilmRecording> FFilm;  // while a film is written
};
