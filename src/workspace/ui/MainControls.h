#pragma once

#include <QRect>

class QLabel;
class QMenuBar;
class QSlider;
class QStatusBar;
class QToolBar;
class QToolButton;
class QWidget;
class QAction;
class QMenu;
class TDXViewport;
class TProgramPanel;
class TOwnButtonsRow;
enum class Control;
enum class TCommand;
struct TurtleState;

// A command's button, the slider that sizes it and the number beside the slider.
struct TCommandControls {
    QToolButton* Button = nullptr;
    QSlider* Track = nullptr;
    QLabel* Label = nullptr;
};

// The controls of the workspace window, placed where a child's workbook pictures show them.
// Built once on the window's client area, with the words and pictures of the controls table;
// the window connects their signals.
struct TMainControls {
    QToolBar* MainToolBar = nullptr;
    QAction* HelpBtn = nullptr;
    QAction* TutorBtn = nullptr;
    QAction* ProgramBtn = nullptr;  // checkable, as ProgramMenu
    QAction* BigViewBtn = nullptr;
    QAction* ChallengesBtn = nullptr;
    QAction* ToolButton7 = nullptr;  // exit
    TDXViewport* DXViewport = nullptr;

    QToolButton* ForwardBtn = nullptr;
    QSlider* ForwardTrack = nullptr;
    QLabel* ForwardLabel = nullptr;
    QToolButton* BackwardBtn = nullptr;
    QSlider* BackwardTrack = nullptr;
    QLabel* BackwardLabel = nullptr;
    QToolButton* RightBtn = nullptr;
    QSlider* RightTrack = nullptr;
    QLabel* RightLabel = nullptr;
    QToolButton* LeftBtn = nullptr;
    QSlider* LeftTrack = nullptr;
    QLabel* LeftLabel = nullptr;
    QToolButton* CircleBtn = nullptr;
    QSlider* CircleTrack = nullptr;
    QLabel* CircleLabel = nullptr;
    QToolButton* SquareBtn = nullptr;
    QSlider* SquareTrack = nullptr;
    QLabel* SquareLabel = nullptr;

    QLabel* ColorImage = nullptr;
    QLabel* SelColorImage = nullptr;
    QLabel* SelColorLabel = nullptr;
    QLabel* SelBGColorImage = nullptr;
    QLabel* SelBGColorLabel = nullptr;
    QLabel* WidthImage = nullptr;
    QLabel* SelWidthImage = nullptr;
    QLabel* SelWidthLabel = nullptr;

    QToolButton* PenBtn = nullptr;
    QToolButton* FillBtn = nullptr;
    QToolButton* ShowBtn = nullptr;
    QToolButton* ClearBtn = nullptr;
    QToolButton* HomeBtn = nullptr;
    QToolButton* ShapeBtn = nullptr;
    QToolButton* NewPageBtn = nullptr;
    QToolButton* DelPageBtn = nullptr;
    QToolButton* PrevPageBtn = nullptr;
    QToolButton* NextPageBtn = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    // Beside the client area's right edge, as high as the client: hidden, and outside the client
    // until the window widens it by TProgramPanel::kWidth to show it (on a narrow screen it takes
    // the right of the client area instead).
    TProgramPanel* ProgramPanel = nullptr;
    // "Moje przyciski", under the program panel in the same column, shown and hidden with it.
    TOwnButtonsRow* OwnButtonsRow = nullptr;

    QStatusBar* MainStatusBar = nullptr;
    QLabel* StatusPanels[5] = {};

    QMenu* SheetMenu = nullptr;
    QAction* NewMenu = nullptr;
    QAction* OpenMenu = nullptr;
    QAction* SaveMenu = nullptr;
    QAction* SaveAsMenu = nullptr;
    QAction* PrintMenu = nullptr;
    QAction* ExportMenu = nullptr;
    QAction* ExportProgramMenu = nullptr;
    QAction* ExportFilmMenu = nullptr;
    QAction* MakeChallengeMenu = nullptr;
    QAction* ExitMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* UndoMenu = nullptr;
    QAction* RedoMenu = nullptr;
    QAction* SetBGMenu = nullptr;
    QMenu* OptionsMenu = nullptr;
    QAction* PenMenu = nullptr;
    QAction* PosMenu = nullptr;
    QAction* ScreenMenu = nullptr;
    QAction* DisplayMenu = nullptr;
    QAction* ProgramMenu = nullptr;  // checkable: the panel shown
    QAction* ReadAloudMenu = nullptr;  // checkable: hints, program lines and boxes read aloud
    QAction* BigViewMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* ContHelpMenu = nullptr;
    QAction* TutorMenu = nullptr;
    QAction* ChallengesMenu = nullptr;
    QAction* LessonMenu = nullptr;  // holds the submenu of the lessons
    QAction* AboutMenu = nullptr;

    // The client area's size, unless the program panel widens it or the big view fills the screen.
    static constexpr QSize kClientSize{625, 426};
    // Where the 3D view lies in the client area, unless the program panel narrows it.
    static constexpr QRect kViewGeometry{220, 48, 400, 300};

    void Build(QWidget* client, QMenuBar* menu);
    // The controls of a row of the command table.
    TCommandControls Command(TCommand command) const;
    // The pen's indicators (colour, background, width) and the pen and show toggles as `turtle`
    // has them.
    void ShowPen(const TurtleState& turtle) const;

private:
    void BuildMenu(QMenuBar* menu);
    // The member that holds the control the table names.
    QMenu** MenuOf(Control id);
    QAction** ActionOf(Control id);
};
