#pragma once

#include "workspace/notebook/LogoPage.h"
#include "workspace/notebook/NotebookContent.h"
#include "workspace/notebook/PageTurn.h"
#include "workspace/program/PageProgram.h"
#include "workspace/program/PageRecord.h"

#include <optional>
#include <vector>

// The notebook: up to eight pages, one of them shown, each a TLogoPage holding its program and
// the page it makes. Every change of a page goes into the shown page's record; the page buttons
// are the notebook's own operations, so a page added or deleted is one with its program. The
// notebook is modified exactly when some page's program differs from what was last saved or
// opened. Only deleting a page drops its drawing, because that is what the child asked for.
// Main thread only.
class TNotebook {
public:
    static constexpr int kMaxPages = 8;
    static constexpr const char* kMessageTitle = "OZE 3D";
    static constexpr const char* kTooManyPagesText = "Zeszyt może posiadać maksymalnie 8 stron.";
    static constexpr const char* kLastPageDeleteText
        = "To jest ostatnia strona. Nie można usunąć wszystkich stron.";
    static constexpr const char* kFirstPageText = "To jest pierwsza strona w zeszycie.";
    static constexpr const char* kLastPageText = "To jest ostatnia strona w zeszycie.";

    // `paper` gives every page the pen's look-up tables (the floor's palette, for inverting).
    explicit TNotebook(const TSheet& paper)
        : FPaper(paper)
    {
    }

    // One fresh page, shown: the turtle at its start on the start's background colour.
    void StartNotebook();
    // Releases every page. Until the next StartNotebook the notebook is empty and its buttons do
    // nothing.
    void ClearNotebook();
    // A whole notebook read from disk in place of this one: its pages, each with the program read
    // beside it. Programs that do not fit the pages start afresh from them.
    // Content that is not Valid() changes nothing and answers false.
    bool ReplaceNotebook(const TNotebookContent& content, std::vector<TPageProgram> programs);

    // The page buttons. A new page goes after the shown one, or before it with shift, and starts
    // with the turtle at `start` (the usual start unless a challenge gives another) on its
    // background colour.
    TPageTurn AddPage(bool shift, const TurtleState& start = TurtleState{});
    // Drops the shown page; the one after it is shown, or the one before when it was the last.
    TPageTurn DeletePage();
    TPageTurn PreviousPage();
    TPageTurn NextPage();

    int CurrentPage() const { return FCurrentPage; }
    int PageCount() const { return static_cast<int>(FPages.size()); }
    const TLogoPage& Pages(int index) const { return FPages[static_cast<size_t>(index)]; }
    // Every page as it is saved: a page watched drawn again as it was before the replay.
    TNotebookContent Content() const;
    std::vector<TPageProgram> Programs() const;

    // The shown page's record, and the changes to it.
    const TPageRecord& Shown() const { return Pages(FCurrentPage).Record(); }
    // A new line after the ones in force; `trace` sees it done (TTraceObserver).
    void Append(const TAction& action, TTraceObserver* trace = nullptr);
    void MoveCursor(int cursor);
    // The next line put in force; `trace` sees it done.
    void StepCursor(TTraceObserver* trace);
    void Edit(TPageProgram program);
    void Undo();
    void Redo();

    // "Odtwórz" watches the shown page drawn again: its record goes back to the page's start and
    // the player moves its cursor line by line up to PlayEnd(), the lines in force before. A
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
    TPageTurn Refused(const char* text) const { return {QString::fromUtf8(text)}; }
    TPageTurn ShowPage(int index);
    TLogoPage NewPage(const TurtleState& turtle, TSheet::ConstPixels pixels) const;
    TLogoPage FreshPage(const TurtleState& start = TurtleState{}) const;
    TPageRecord& ShownRecord() { return FPages[static_cast<size_t>(FCurrentPage)].Record(); }
    // The program of the page at `page` as saving sees it: before the replay, if one watches it.
    const TPageProgram& Kept(size_t page) const;
    void Changed() { ++FVersion; }

    const TSheet& FPaper;
    std::vector<TLogoPage> FPages;
    int FCurrentPage = 0;
    std::vector<TPageProgram> FSaved;
    std::optional<TReplay> FReplay;
    uint64_t FVersion = 0;
};
