#pragma once

#include "workspace/glyphs/Glyphs.h"

#include <QString>

#include <optional>
#include <span>

// Every control of the workspace window a child presses or reads a hint of.
enum class Control {
    HelpBtn,
    TutorBtn,
    ExitBtn,
    ForwardBtn,
    BackwardBtn,
    RightBtn,
    LeftBtn,
    CircleBtn,
    SquareBtn,
    PenBtn,
    FillBtn,
    ShowBtn,
    ClearBtn,
    HomeBtn,
    ShapeBtn,
    NewPageBtn,
    DelPageBtn,
    PrevPageBtn,
    NextPageBtn,
    SheetMenu,
    NewMenu,
    OpenMenu,
    SaveMenu,
    SaveAsMenu,
    PrintMenu,
    ExportMenu,
    ExportProgramMenu,
    ExportFilmMenu,
    ExitMenu,
    EditMenu,
    UndoMenu,
    RedoMenu,
    SetBGMenu,
    OptionsMenu,
    PenMenu,
    PosMenu,
    ScreenMenu,
    DisplayMenu,
    ProgramMenu,
    ReadAloudMenu,
    BigViewMenu,
    HelpMenu,
    ContHelpMenu,
    TutorMenu,
    LessonMenu,
    AboutMenu,
    ProgramBtn,
    BigViewBtn,
    PlayBtn,
    StepBtn,
    StopBtn,
    ChallengesMenu,
    ChallengesBtn,
    MakeChallengeMenu,
};

// One control as the child meets it. Texts are UTF-8.
struct TControlEntry {
    Control Id;
    const char* Caption = "";  // a menu's or menu item's, with "&" before its access key
    const char* Hint = "";  // the tool tip, and the status bar's text while the pointer is on it
    const char* Shortcut = "";  // in Qt's portable key text, e.g. "Ctrl+N"; empty for none
    std::optional<Glyph> Image = std::nullopt;  // a toggle's picture while it is up
    std::optional<Glyph> ImageOn = std::nullopt;  // set only on a toggle: its picture while it is down
    bool Enabled = true;
    bool SeparatorBefore = false;  // a line above the item in its menu or tool bar
    bool Checkable = false;  // a menu item or tool-bar button that stays on until pressed again; off at start
};

struct TMenuEntry {
    TControlEntry Menu;
    std::span<const TControlEntry> Items;
};

// The one table of the window's menus, tool bar and buttons: the window builds its controls from
// it and the help generator describes each of them from it, so a control added here without a
// word in the help fails the help's tests. Constant data; any thread.
class TControlTable {
public:
    static std::span<const TMenuEntry> Menus();  // left to right, each with its items top down
    static std::span<const TControlEntry> ToolBar();  // left to right
    static std::span<const TControlEntry> Buttons();  // the buttons beside the sheet, row by row
    // The program panel's buttons below its lines, left to right; their captions stand under
    // their pictures and have no access key.
    static std::span<const TControlEntry> ProgramButtons();

    // Throws std::out_of_range for a control no part of the table holds.
    static const TControlEntry& Entry(Control id);

    // A caption as read: without the access key's "&".
    static QString PlainCaption(const TControlEntry& entry);
};
