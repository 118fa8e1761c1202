/*
 * Holds the notebook's pages and carries out changes to the shown page and to the list of pages.
 * Methods that change pages end in Changed(), and a refused page turn returns before anything is
 * touched. A replay keeps a copy of the shown page in FReplay while the page's own cursor moves;
 * Content(), Programs() and Modified() read that copy, so they see the page as it was before the
 * replay. EndReplay() puts the cursor back, KeepReplayPlace() leaves it where the replay got to.
 */
#include "workspace/notebook/Notebook.h"

#include "workspace/sheet/SheetPalette.h"

#include <algorithm>

// The picture is copied and becomes the new program's starting point, so the page does not depend
// on the caller's pixels.
TLogoPage TNotebook::NewPage(const TurtleState& turtle, TSheet::ConstPixels pixels) const
{
    TPageProgram program;
    program.StartState = turtle;
    program.StartPixels = std::make_shared<const std::vector<uint8_t>>(pixels.begin(), pixels.end());
    return TLogoPage(TPageRecord(std::move(program), FPaper));
}

TLogoPage TNotebook::FreshPage(const TurtleState& start) const
{
    TSheet sheet = FPaper;
    sheet.Fill(TSheetPalette::EntryOfIndex(start.BackgroundIndex));
    return NewPage(start, sheet.AllPixels());
}

void TNotebook::StartNotebook()
{
    FReplay.reset();
    FPages.clear();
    FPages.push_back(FreshPage());
    FCurrentPage = 0;
    Changed();
}

// Leaves no pages at all; AddPage, DeletePage, PreviousPage and NextPage then return an empty
// TPageTurn.
void TNotebook::ClearNotebook()
{
    FReplay.reset();
    FPages.clear();
    FCurrentPage = 0;
    Changed();
}

bool TNotebook::ReplaceNotebook(const TNotebookContent& content, std::vector<TPageProgram> programs)
{
    if (!content.Valid())
        return false;
    // All or nothing: with one invalid program, or a count that differs from the pages, none is
    // used, and each page begins a new program from its picture.
    const bool fit = programs.size() == content.Pages.size()
        && std::ranges::all_of(programs, [](const TPageProgram& p) { return p.Valid(); });
    FReplay.reset();
    FPages.clear();
    for (size_t i = 0; i < content.Pages.size(); ++i) {
        const TPageContent& page = content.Pages[i];
        const TSheet::ConstPixels pixels(page.Pixels.data(), TSheet::kPixelCount);
        // A program read with its page is taken with that page as it is: opening replays nothing.
        FPages.push_back(fit ? TLogoPage(TPageRecord(std::move(programs[i]), FPaper, page.State, pixels))
                             : NewPage(page.State, pixels));
    }
    FCurrentPage = content.CurrentPage;
    Changed();
    return true;
}

TPageTurn TNotebook::AddPage(bool shift, const TurtleState& start)
{
    if (FPages.empty())
        return {};
    if (PageCount() >= kMaxPages)
        return Refused(kTooManyPagesText);
    // The replay ends before the insertion, because it finds its page by index and the insertion
    // may shift that page.
    EndReplay();
    // With index 2 shown, shift inserts at 2, in front of it; without shift the new page goes to
    // 3.
    const int insertion = shift ? FCurrentPage : FCurrentPage + 1;
    FPages.insert(FPages.begin() + insertion, FreshPage(start));
    FCurrentPage = insertion;
    Changed();
    return {{}, true};
}

TPageTurn TNotebook::DeletePage()
{
    if (FPages.empty())
        return {};
    if (PageCount() <= 1)
        return Refused(kLastPageDeleteText);
    EndReplay();
    FPages.erase(FPages.begin() + FCurrentPage);
    // Deleting index 2 of three pages shows index 1; deleting index 0 stays at 0, which is now the
    // page that followed.
    FCurrentPage = std::min(FCurrentPage, PageCount() - 1);
    Changed();
    return {{}, true};
}

TPageTurn TNotebook::PreviousPage()
{
    if (FPages.empty())
        return {};
    if (FCurrentPage < 1)
        return Refused(kFirstPageText);
    return ShowPage(FCurrentPage - 1);
}

TPageTurn TNotebook::NextPage()
{
    if (FPages.empty())
        return {};
    if (FCurrentPage >= PageCount() - 1)
        return Refused(kLastPageText);
    return ShowPage(FCurrentPage + 1);
}

TPageTurn TNotebook::ShowPage(int index)
{
    // Another page, another program: the replay of the last one ends there.
    EndReplay();
    FCurrentPage = index;
    Changed();
    return {{}, true};
}

TNotebookContent TNotebook::Content() const
{
    TNotebookContent content;
    content.CurrentPage = FCurrentPage;
    content.Pages.resize(FPages.size());
    for (size_t i = 0; i < FPages.size(); ++i) {
        content.Pages[i].State = FPages[i].State();
        std::ranges::copy(FPages[i].Pixels(), content.Pages[i].Pixels.begin());
    }
    if (FReplay) {
        TPageContent& watched = content.Pages[static_cast<size_t>(FReplay->Page)];
        watched.State = FReplay->Turtle;
        std::ranges::copy(FReplay->Pixels, watched.Pixels.begin());
    }
    return content;
}

void TNotebook::Append(const TAction& action, TTraceObserver* trace)
{
    ShownRecord().Append(action, trace);
    Changed();
}

void TNotebook::MoveCursor(int cursor)
{
    ShownRecord().MoveCursor(cursor);
    Changed();
}

void TNotebook::StepCursor(TTraceObserver* trace)
{
    ShownRecord().StepCursor(trace);
    Changed();
}

void TNotebook::Edit(TPageProgram program)
{
    ShownRecord().Edit(std::move(program));
    Changed();
}

void TNotebook::Undo()
{
    ShownRecord().Undo();
    Changed();
}

void TNotebook::Redo()
{
    ShownRecord().Redo();
    Changed();
}

void TNotebook::BeginReplay()
{
    const TPageRecord& shown = Shown();
    const auto pixels = shown.Sheet().AllPixels();
    // The copy is taken before the cursor goes to 0; afterwards the record no longer shows the
    // page as it was.
    FReplay = TReplay{FCurrentPage, shown.Program(), shown.Turtle(), {pixels.begin(), pixels.end()}};
    MoveCursor(0);
}

int TNotebook::PlayEnd() const
{
    return FReplay ? FReplay->Program.Cursor : Shown().Count();
}

void TNotebook::EndReplay()
{
    if (!FReplay)
        return;
    // Moved out and reset first, so the replay is already over when the cursor goes back and
    // Changed() runs.
    const TReplay replay = std::move(*FReplay);
    FReplay.reset();
    FPages[static_cast<size_t>(replay.Page)].Record().MoveCursor(replay.Program.Cursor);
    Changed();
}

void TNotebook::KeepReplayPlace()
{
    if (!FReplay)
        return;
    FReplay.reset();
    Changed();
}

const TPageProgram& TNotebook::Kept(size_t page) const
{
    return FReplay && static_cast<size_t>(FReplay->Page) == page ? FReplay->Program
                                                                 : FPages[page].Record().Program();
}

std::vector<TPageProgram> TNotebook::Programs() const
{
    std::vector<TPageProgram> programs;
    programs.reserve(FPages.size());
    for (size_t i = 0; i < FPages.size(); ++i)
        programs.push_back(Kept(i));
    return programs;
}

void TNotebook::MarkSaved()
{
    FSaved = Programs();
}

bool TNotebook::Modified() const
{
    // The counts must match before the loop, which uses the same index in both lists.
    if (FSaved.size() != FPages.size())
        return true;
    for (size_t i = 0; i < FPages.size(); ++i)
        if (!Kept(i).SamePage(FSaved[i]))
            return true;
    return false;
}
