#pragma once

#include "workspace/sheet/LogoPage.h"
#include "workspace/sheet/NotebookContent.h"
#include "workspace/sheet/PageAction.h"
#include "workspace/sheet/Sheet.h"
#include "workspace/turtle/TurtleState.h"

#include <array>
#include <functional>
#include <memory>

// The notebook: up to eight pages, one of them shown. The shown page lives in the window's
// turtle record and sheet; its stored copy is out of date until the page is left, and every way
// of leaving it (stepping back or forth, adding a page) stores it first. Only deleting a page
// drops its drawing, because that is what the child asked for.
class TNotebook {
public:
    static constexpr int kMaxPages = 8;
    static constexpr const char* kMessageTitle = "OZE 3D";
    static constexpr const char* kTooManyPagesText = "Zeszyt może posiadać maksymalnie 8 stron.";
    static constexpr const char* kLastPageDeleteText
        = "To jest ostatnia strona. Nie można usunąć wszystkich stron.";
    static constexpr const char* kFirstPageText = "To jest pierwsza strona w zeszycie.";
    static constexpr const char* kLastPageText = "To jest ostatnia strona w zeszycie.";

    TNotebook(TurtleState& turtle, TSheet& sheet)
        : FTurtle(turtle)
        , FSheet(sheet)
    {
    }

    // One page made from the live turtle and sheet, shown.
    void StartNotebook();
    // Releases every page and paints the sheet in its background colour; the floor must then
    // take the sheet. Until the next StartNotebook the notebook is empty and its buttons do
    // nothing.
    void ClearNotebook();

    // A new page after the current one, or before it with shift; it starts with the turtle reset
    // by resetTurtle (the window's own reset, which also sets the pen and its indicators) and
    // the sheet filled with the reset record's background colour.
    TPageAction AddPage(bool shift, const std::function<void(TurtleState&)>& resetTurtle);
    // Drops the current page; the one after it is shown, or the one before when it was the last.
    TPageAction DeletePage();
    TPageAction PreviousPage();
    TPageAction NextPage();

    // A page as it is now, 0 to PageCount() - 1: the shown one is the live turtle and sheet.
    struct TPageView {
        const TurtleState& State;
        TSheet::ConstPixels Pixels;
    };
    TPageView Page(int index) const;
    // Every page as it is now, the shown one read from the live turtle and sheet; no pages
    // while the notebook is cleared.
    TNotebookContent Content() const;
    // Puts a whole notebook in place of this one (a notebook read from disk) and shows its
    // current page. Content that is not Valid() changes nothing.
    TPageAction ReplaceNotebook(const TNotebookContent& content);

    int CurrentPage() const { return FCurrentPage; }
    int PageCount() const { return FPageCount; }
    // A stored page, 0 to PageCount() - 1; the shown one holds what it had when last left.
    const TLogoPage& Pages(int index) const { return *FPages[static_cast<size_t>(index)]; }

private:
    TPageAction Refused(const char* text) const { return {QString::fromUtf8(text)}; }
    TPageAction ShowPage(int index);
    std::unique_ptr<TLogoPage>& Slot(int index) { return FPages[static_cast<size_t>(index)]; }

    TurtleState& FTurtle;
    TSheet& FSheet;
    std::array<std::unique_ptr<TLogoPage>, kMaxPages> FPages;
    int FCurrentPage = 0;
    int FPageCount = 0;
};
