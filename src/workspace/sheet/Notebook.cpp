/*
 * Keeps the pages in the leading slots of a fixed array and swaps the current one with the live
 * turtle and sheet. Moving to another page stores the live state in the old slot and then restores
 * from the new one. Adding and deleting shift the slots so that no gap is left between pages. With
 * no pages, the buttons' methods return an empty answer and touch nothing.
 */
#include "workspace/sheet/Notebook.h"

#include "workspace/sheet/SheetPalette.h"

#include <algorithm>

void TNotebook::StartNotebook()
{
    for (auto& page : FPages)
        page.reset();
    FPageCount = 1;
    FCurrentPage = 0;
    Slot(0) = std::make_unique<TLogoPage>();
    Slot(0)->Store(FTurtle, FSheet.AllPixels());
}

void TNotebook::ClearNotebook()
{
    for (auto& page : FPages)
        page.reset();
    FPageCount = 0;
    FCurrentPage = 0;
    FSheet.Clear();
}

TPageAction TNotebook::AddPage(bool shift, const std::function<void(TurtleState&)>& resetTurtle)
{
    if (FPageCount == 0)
        return {};
    if (FPageCount >= kMaxPages)
        return Refused(kTooManyPagesText);
    // This must come before the shift and the reset, while FCurrentPage still names the page being
    // left and the live state is still its own.
    Slot(FCurrentPage)->Store(FTurtle, FSheet.AllPixels());

    const int insertion = shift ? FCurrentPage : FCurrentPage + 1;
    // Runs from the top down so that no page is overwritten before it has moved. With 3 pages and
    // page 1 current, a plain add moves slot 2 to 3 and fills slot 2; with shift, slots 2 and 1
    // move to 3 and 2, and slot 1 is filled.
    for (int j = FPageCount; j > insertion; --j)
        Slot(j) = std::move(Slot(j - 1));
    ++FPageCount;
    FCurrentPage = insertion;
    Slot(FCurrentPage) = std::make_unique<TLogoPage>();

    resetTurtle(FTurtle);
    // The fill reads the background from the record, so it has to follow the reset.
    FSheet.Fill(TSheetPalette::EntryOfIndex(FTurtle.BackgroundIndex));
    Slot(FCurrentPage)->Store(FTurtle, FSheet.AllPixels());
    return {{}, true};
}

TPageAction TNotebook::DeletePage()
{
    if (FPageCount == 0)
        return {};
    if (FPageCount <= 1)
        return Refused(kLastPageDeleteText);
    Slot(FCurrentPage).reset();
    --FPageCount;
    // FPageCount is already lowered, so it is the index of the old last slot. Deleting page 1 of 3
    // moves slot 2 into slot 1.
    for (int j = FCurrentPage + 1; j <= FPageCount; ++j)
        Slot(j - 1) = std::move(Slot(j));
    // True only when the last page was deleted: with 3 pages, index 2 becomes 1.
    if (FCurrentPage >= FPageCount)
        --FCurrentPage;
    Slot(FCurrentPage)->Restore(FTurtle, FSheet.AllPixels());
    return {{}, true};
}

TPageAction TNotebook::PreviousPage()
{
    if (FPageCount == 0)
        return {};
    if (FCurrentPage < 1)
        return Refused(kFirstPageText);
    return ShowPage(FCurrentPage - 1);
}

TPageAction TNotebook::NextPage()
{
    if (FPageCount == 0)
        return {};
    if (FCurrentPage >= FPageCount - 1)
        return Refused(kLastPageText);
    return ShowPage(FCurrentPage + 1);
}

// The callers check that index names an existing page; storing must come before FCurrentPage
// changes.
TPageAction TNotebook::ShowPage(int index)
{
    Slot(FCurrentPage)->Store(FTurtle, FSheet.AllPixels());
    FCurrentPage = index;
    Slot(FCurrentPage)->Restore(FTurtle, FSheet.AllPixels());
    return {{}, true};
}

TNotebook::TPageView TNotebook::Page(int index) const
{
    if (index == FCurrentPage)
        return {FTurtle, FSheet.AllPixels()};
    // The view refers to the page's own record and pixels, so it must not be used after that page
    // is deleted or replaced.
    return {Pages(index).State(), Pages(index).Pixels()};
}

TNotebookContent TNotebook::Content() const
{
    TNotebookContent content;
    content.CurrentPage = FCurrentPage;
    content.Pages.resize(static_cast<size_t>(FPageCount));
    for (int i = 0; i < FPageCount; ++i) {
        TPageContent& page = content.Pages[static_cast<size_t>(i)];
        const TPageView view = Page(i);
        page.State = view.State;
        std::copy(view.Pixels.begin(), view.Pixels.end(), page.Pixels.begin());
    }
    return content;
}

TPageAction TNotebook::ReplaceNotebook(const TNotebookContent& content)
{
    // Checked before any page is released, so that refused content leaves the old notebook whole.
    if (!content.Valid())
        return {};
    for (auto& page : FPages)
        page.reset();
    FPageCount = static_cast<int>(content.Pages.size());
    for (int i = 0; i < FPageCount; ++i) {
        const TPageContent& page = content.Pages[static_cast<size_t>(i)];
        Slot(i) = std::make_unique<TLogoPage>();
        Slot(i)->Store(page.State, TSheet::ConstPixels(page.Pixels.data(), TSheet::kPixelCount));
    }
    FCurrentPage = content.CurrentPage;
    // The live turtle and sheet are overwritten without being stored, since their old page is
    // already gone.
    Slot(FCurrentPage)->Restore(FTurtle, FSheet.AllPixels());
    return {{}, true};
}
