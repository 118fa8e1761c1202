/*
 * Keeps a program record for each notebook page, in page order, and passes edits to the current
 * page's record, raising FVersion when records change. During a replay the record itself is
 * rewound and played, while FReplay holds the page as it was beforehand. Content, Programs and
 * Modified read that kept copy, so playing a page does not count as changing it. A replay finishes
 * either through EndReplay, which restores the old cursor, or KeepReplayPlace, which leaves the
 * cursor where it is.
 */
#include "workspace/program/NotebookProgram.h"

#include <algorithm>

TPageProgram TNotebookProgram::StartOf(const TurtleState& state, TSheet::ConstPixels pixels) const
{
    TPageProgram program;
    program.StartState = state;
    program.StartPixels = std::make_shared<const std::vector<uint8_t>>(pixels.begin(), pixels.end());
    return program;
}

void TNotebookProgram::StartPrograms()
{
    FReplay.reset();
    FRecords.clear();
    for (int i = 0; i < FNotebook.PageCount(); ++i) {
        const TNotebook::TPageView page = FNotebook.Page(i);
        FRecords.emplace_back(StartOf(page.State, page.Pixels), FSheet);
    }
    ++FVersion;
}

void TNotebookProgram::TakePrograms(std::vector<TPageProgram> programs)
{
    FReplay.reset();
    // Programs are accepted all together or not at all: three programs for four pages, or a single
    // invalid one, make every page start afresh from its present picture.
    const bool fits = static_cast<int>(programs.size()) == FNotebook.PageCount()
        && std::all_of(programs.begin(), programs.end(), [](const TPageProgram& p) { return p.Valid(); });
    if (!fits) {
        StartPrograms();
        return;
    }
    FRecords.clear();
    for (int i = 0; i < FNotebook.PageCount(); ++i) {
        const TNotebook::TPageView page = FNotebook.Page(i);
        FRecords.emplace_back(std::move(programs[static_cast<size_t>(i)]), FSheet, page.State, page.Pixels);
    }
    ++FVersion;
}

TNotebookContent TNotebookProgram::Content() const
{
    TNotebookContent content;
    content.CurrentPage = FNotebook.CurrentPage();
    content.Pages.resize(FRecords.size());
    for (size_t i = 0; i < FRecords.size(); ++i) {
        content.Pages[i].State = FRecords[i].Turtle();
        const auto pixels = FRecords[i].Sheet().AllPixels();
        std::copy(pixels.begin(), pixels.end(), content.Pages[i].Pixels.begin());
    }
    // The replayed page's record is only partly played, so its entry is overwritten with the state
    // and pixels from before the replay.
    if (FReplay) {
        TPageContent& watched = content.Pages[static_cast<size_t>(FReplay->Page)];
        watched.State = FReplay->Turtle;
        std::ranges::copy(FReplay->Pixels, watched.Pixels.begin());
    }
    return content;
}

TPageAction TNotebookProgram::AddPage(bool shift, const std::function<void(TurtleState&)>& resetTurtle)
{
    // FReplay refers to its page by index, which an inserted page could shift, so the replay ends
    // first.
    EndReplay();
    const int pages = FNotebook.PageCount();
    TPageAction action = FNotebook.AddPage(shift, resetTurtle);
    // The notebook may leave its pages as they are; only a changed count calls for a new record,
    // placed at the page that is now current.
    if (FNotebook.PageCount() != pages) {
        const auto at = FRecords.begin() + FNotebook.CurrentPage();
        FRecords.insert(at, TPageRecord(StartOf(FTurtle, FSheet.AllPixels()), FSheet));
        ++FVersion;
    }
    return action;
}

TPageAction TNotebookProgram::DeletePage()
{
    EndReplay();
    const int pages = FNotebook.PageCount();
    // Read before the deletion, since the current page may be a different one afterwards.
    const int deleted = FNotebook.CurrentPage();
    TPageAction action = FNotebook.DeletePage();
    if (FNotebook.PageCount() != pages) {
        FRecords.erase(FRecords.begin() + deleted);
        ++FVersion;
    }
    return action;
}

void TNotebookProgram::Append(const TAction& action)
{
    FRecords[static_cast<size_t>(FNotebook.CurrentPage())].Append(action);
    ++FVersion;
}

void TNotebookProgram::MoveCursor(int cursor)
{
    FRecords[static_cast<size_t>(FNotebook.CurrentPage())].MoveCursor(cursor);
    ++FVersion;
}

void TNotebookProgram::Edit(TPageProgram program)
{
    FRecords[static_cast<size_t>(FNotebook.CurrentPage())].Edit(std::move(program));
    ++FVersion;
}

void TNotebookProgram::Undo()
{
    FRecords[static_cast<size_t>(FNotebook.CurrentPage())].Undo();
    ++FVersion;
}

void TNotebookProgram::Redo()
{
    FRecords[static_cast<size_t>(FNotebook.CurrentPage())].Redo();
    ++FVersion;
}

void TNotebookProgram::ShowShown()
{
    const TPageRecord& shown = Shown();
    FTurtle = shown.Turtle();
    const auto pixels = shown.Sheet().AllPixels();
    std::copy(pixels.begin(), pixels.end(), FSheet.AllPixels().begin());
}

void TNotebookProgram::BeginReplay()
{
    const TPageRecord& shown = Shown();
    const auto pixels = shown.Sheet().AllPixels();
    // The copy has to be taken before MoveCursor rewinds the record, or the state to return to
    // would be lost.
    FReplay
        = TReplay{FNotebook.CurrentPage(), shown.Program(), shown.Turtle(), {pixels.begin(), pixels.end()}};
    MoveCursor(0);
}

int TNotebookProgram::PlayEnd() const
{
    return FReplay ? FReplay->Program.Cursor : Shown().Count();
}

void TNotebookProgram::EndReplay()
{
    if (!FReplay)
        return;
    const TReplay replay = std::move(*FReplay);
    FReplay.reset();
    // The replay's own page is restored, whichever page is current. Only the cursor is put back;
    // the record works out the page from it.
    FRecords[static_cast<size_t>(replay.Page)].MoveCursor(replay.Program.Cursor);
    ++FVersion;
}

void TNotebookProgram::KeepReplayPlace()
{
    if (!FReplay)
        return;
    // With the kept copy gone and the cursor unmoved, the place reached becomes the page's real
    // state for Content and Modified.
    FReplay.reset();
    ++FVersion;
}

const TPageProgram& TNotebookProgram::Kept(size_t page) const
{
    return FReplay && static_cast<size_t>(FReplay->Page) == page ? FReplay->Program
                                                                 : FRecords[page].Program();
}

std::vector<TPageProgram> TNotebookProgram::Programs() const
{
    std::vector<TPageProgram> programs;
    programs.reserve(FRecords.size());
    for (size_t i = 0; i < FRecords.size(); ++i)
        programs.push_back(Kept(i));
    return programs;
}

void TNotebookProgram::MarkSaved()
{
    FSaved = Programs();
}

bool TNotebookProgram::Modified() const
{
    // Comparing the counts first also keeps FSaved[i] within range in the loop below.
    if (FSaved.size() != FRecords.size())
        return true;
    for (size_t i = 0; i < FRecords.size(); ++i)
        if (!Kept(i).SamePage(FSaved[i]))
            return true;
    return false;
}
