#pragma once

#include "workspace/program/PageRecord.h"
#include "workspace/sheet/Notebook.h"
#include "workspace/sheet/PageAction.h"

#include <functional>
#include <optional>
#include <vector>

// The programs of every notebook page, kept in step with the notebook's pages: the one record
// every change of a page goes into, and what the window shows. The shown page's turtle and sheet
// (the window's) are always the shown record's page; page buttons go through here so that a page
// added or deleted takes its record along. The notebook is modified exactly when some page's
// record differs from what was last saved or opened. Main thread only.
class TNotebookProgram {
public:
    TNotebookProgram(TNotebook& notebook, TurtleState& turtle, TSheet& sheet)
        : FNotebook(notebook)
        , FTurtle(turtle)
        , FSheet(sheet)
    {
    }

    // Every page of the notebook as it is now begins a program of its own with no actions: a
    // notebook started, new, or read from a file that kept no programs.
    void StartPrograms();
    // Programs read with the notebook now shown, one per page, each with the page its actions in
    // force made, as the file kept them. Programs that do not fit the notebook start afresh
    // instead.
    void TakePrograms(std::vector<TPageProgram> programs);

    // The notebook's page buttons, each bringing the records along.
    TPageAction AddPage(bool shift, const std::function<void(TurtleState&)>& resetTurtle);
    TPageAction DeletePage();

    // The shown page's record, and a change to it. The window's turtle and sheet keep what they
    // show until ShowShown: a command walks to the page its action made.
    const TPageRecord& Shown() const { return FRecords[static_cast<size_t>(FNotebook.CurrentPage())]; }
    void Append(const TAction& action);
    void MoveCursor(int cursor);
    // The shown page's lines changed (TProgramEdit), and one step back or again (TPageRecord).
    void Edit(TPageProgram program);
    void Undo();
    void Redo();
    // The window's turtle and sheet take the shown record's page.
    void ShowShown();

    // "Odtwórz" watches the shown page drawn again: its record goes back to the page's start and
    // the window moves its cursor line by line up to PlayEnd(), the lines in force before. A
    // replay changes nothing: until it ends, what is saved and compared for Modified() is the
    // page as it was before it began. EndReplay puts the page back so; KeepReplayPlace leaves
    // it where the replay got to, as a click on that line would (a "Krok" taking over).
    void BeginReplay();
    bool Replaying() const { return FReplay.has_value(); }
    // Where playing the shown page's lines stops: a replay at the lines in force before it, a
    // "Krok" at the program's end.
    int PlayEnd() const;
    void EndReplay();
    void KeepReplayPlace();

    const TPageRecord& Record(int page) const { return FRecords[static_cast<size_t>(page)]; }
    std::vector<TPageProgram> Programs() const;
    // Every page as its program makes it, the shown one too even while a command walks there:
    // what is saved beside the programs.
    TNotebookContent Content() const;

    // What is shown now is on disk (saved or opened); Modified() compares with it.
    void MarkSaved();
    bool Modified() const;
    // Grows with every change, so that a caller knows when to look again.
    uint64_t Version() const { return FVersion; }

private:
    // The page a replay watches, as it was before the replay began.
    struct TReplay {
        int Page = 0;
        TPageProgram Program;
        TurtleState Turtle;
        std::vector<uint8_t> Pixels;
    };
    TPageProgram StartOf(const TurtleState& state, TSheet::ConstPixels pixels) const;
    // The program of the page at `page` as saving sees it: before the replay, if one watches it.
    const TPageProgram& Kept(size_t page) const;

    TNotebook& FNotebook;
    TurtleState& FTurtle;
    TSheet& FSheet;
    std::vector<TPageRecord> FRecords;
    std::vector<TPageProgram> FSaved;
    std::optional<TReplay> FReplay;
    uint64_t FVersion = 0;
};
