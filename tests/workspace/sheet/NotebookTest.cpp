/*
 * Checks the notebook, which keeps several pages but works on one live turtle and one live sheet.
 * Changing pages stores the live pair in the page being left and loads the pair of the page being
 * shown, so a test changes the turtle or sheet directly and then moves through the notebook. Mark
 * writes the same number into both, and Marks reads the numbers back in page order, which exposes
 * lost, swapped or half-restored pages. StartNotebook must run before pages can be added; SetUp
 * does it.
 */
#include "SheetAscii.h"

#include "workspace/sheet/Notebook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each page is told apart by its turtle's X and by the entry its sheet is filled with.
class NotebookTest : public ::testing::Test {
protected:
    TurtleState turtle;
    TSheet sheet;
    // Works on the two members above, so they are declared first and outlive it.
    TNotebook notebook{turtle, sheet};
    int resets = 0;

    void SetUp() override { notebook.StartNotebook(); }

    // The callback AddPage runs to prepare the turtle of a new page. Counting its runs shows
    // whether a refused request got as far as resetting anything.
    std::function<void(TurtleState&)> Reset()
    {
        return [this](TurtleState& state) {
            state = TurtleState{};
            ++resets;
        };
    }

    // Makes the shown page recognisable as page `mark`.
    void Mark(int mark)
    {
        turtle.X = mark;
        sheet.Fill(static_cast<uint8_t>(mark));
    }

    // Pages one, two, three with two shown.
    void MakeOneTwoThree()
    {
        // Mark comes after AddPage because the new page is shown at once; marking earlier would
        // overwrite the page before it.
        Mark(1);
        notebook.AddPage(false, Reset());
        Mark(2);
        notebook.AddPage(false, Reset());
        Mark(3);
        notebook.PreviousPage();
    }

    // The marks of all pages in order, the shown page read from the live turtle and sheet;
    // a page whose turtle and sheet disagree reads -1.
    std::vector<int> Marks() const
    {
        std::vector<int> marks;
        for (int i = 0; i < notebook.PageCount(); ++i) {
            // Restoring into copies lets all pages be inspected without disturbing the live turtle
            // and sheet.
            TurtleState state = turtle;
            TSheet pixels = sheet;
            // The stored record of the shown page may be older than what is on the sheet, so that
            // page is taken from the live pair.
            if (i != notebook.CurrentPage())
                notebook.Pages(i).Restore(state, pixels.AllPixels());
            const int mark = static_cast<int>(state.X);
            marks.push_back(
                CountEntry(pixels, static_cast<uint8_t>(mark)) == TSheet::kPixelCount ? mark : -1);
        }
        return marks;
    }
};

TEST_F(NotebookTest, LimitsShowTheirMessageAndChangeNothing)
{
    Mark(1);
    // The messages are the Polish texts shown to the user: this is the first page, this is the
    // last page, not all pages can be removed, and at most 8 pages are allowed.
    EXPECT_EQ(notebook.PreviousPage().Message, QString::fromUtf8("To jest pierwsza strona w zeszycie."));
    EXPECT_EQ(notebook.NextPage().Message, QString::fromUtf8("To jest ostatnia strona w zeszycie."));
    const TPageAction refused = notebook.DeletePage();
    EXPECT_EQ(
        refused.Message, QString::fromUtf8("To jest ostatnia strona. Nie można usunąć wszystkich stron."));
    EXPECT_FALSE(refused.PageShown);
    EXPECT_EQ(Marks(), std::vector<int>{1});

    for (int page = 2; page <= 8; ++page) {
        EXPECT_TRUE(notebook.AddPage(false, Reset()).Message.isEmpty());
        Mark(page);
    }
    ASSERT_EQ(notebook.PageCount(), 8);
    notebook.PreviousPage();
    Mark(7);
    const TPageAction full = notebook.AddPage(true, Reset());
    EXPECT_EQ(full.Message, QString::fromUtf8("Zeszyt może posiadać maksymalnie 8 stron."));
    EXPECT_FALSE(full.PageShown);
    // One reset for each of pages 2 to 8; the refused ninth page ran none.
    EXPECT_EQ(resets, 7);
    EXPECT_EQ(notebook.CurrentPage(), 6);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(NotebookTest, NewPageGoesAfterTheCurrentOneOrBeforeItWithShift)
{
    MakeOneTwoThree();
    const TPageAction added = notebook.AddPage(false, Reset());
    EXPECT_TRUE(added.PageShown);
    EXPECT_EQ(notebook.CurrentPage(), 2);
    EXPECT_EQ(notebook.PageCount(), 4);
    Mark(9);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 9, 3}));

    // Deleting page 9 shows page 3, so one step back returns to page 2 at index 1, the same
    // starting point as for the first insertion.
    notebook.DeletePage();
    notebook.PreviousPage();
    ASSERT_EQ(Marks(), (std::vector<int>{1, 2, 3}));
    notebook.AddPage(true, Reset());
    EXPECT_EQ(notebook.CurrentPage(), 1);
    EXPECT_EQ(notebook.PageCount(), 4);
    Mark(9);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 9, 2, 3}));
}

TEST_F(NotebookTest, ANewPageStartsWithTheResetTurtleOnTheDefaultBackground)
{
    turtle.X = 40;
    turtle.Heading = 2.0;
    turtle.BackgroundIndex = 0;
    sheet.SetBackground(0);
    sheet.SetPenColor(9);
    sheet.Fill(0);
    // Neither the black background nor the moved turtle may carry over to the new page.
    notebook.AddPage(false, Reset());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(turtle.X, 0.0);
    EXPECT_EQ(turtle.Heading, 0.0);
    EXPECT_EQ(CountEntry(sheet, 15), TSheet::kPixelCount);  // white, the reset background
}

TEST_F(NotebookTest, DeletingShowsTheFollowingPageOrThePreviousWhenLast)
{
    MakeOneTwoThree();
    const TPageAction deleted = notebook.DeletePage();
    EXPECT_TRUE(deleted.PageShown);
    // Page 3 slides into the freed index 1, so the index stays the same while the page shown
    // changes.
    EXPECT_EQ(notebook.CurrentPage(), 1);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 3}));

    notebook.AddPage(true, Reset());
    Mark(2);
    notebook.NextPage();
    ASSERT_EQ(Marks(), (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(notebook.CurrentPage(), 2);
    notebook.DeletePage();
    // Index 2 was the last, so there is no following page and the one before it is shown.
    EXPECT_EQ(notebook.CurrentPage(), 1);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2}));
}

TEST_F(NotebookTest, EachPageKeepsItsDrawingAndItsTurtle)
{
    // Set before the page is added and different from the ColorIndex given below, so the checks at
    // the end can tell the sheet's pen from the turtle's record.
    sheet.SetPenColor(4);
    sheet.SetPenWidth(3);
    notebook.AddPage(false, Reset());
    turtle.X = 30;
    turtle.Y = -12.5;
    turtle.Heading = 7.0;
    turtle.ColorIndex = 3;
    sheet.MoveTo({10, 10});
    sheet.LineTo({100, 40});
    // Copies are needed because PreviousPage overwrites the live turtle and sheet.
    const TurtleState drawnTurtle = turtle;
    const std::vector<uint8_t> drawing(sheet.AllPixels().begin(), sheet.AllPixels().end());

    notebook.PreviousPage();
    // The first page was left blank, so nothing drawn on the second may show here.
    EXPECT_EQ(CountEntry(sheet, 15), TSheet::kPixelCount);
    EXPECT_EQ(turtle.X, 0.0);
    sheet.MoveTo({0, 200});
    sheet.LineTo({255, 200});

    const TPageAction back = notebook.NextPage();
    EXPECT_TRUE(back.PageShown);
    EXPECT_TRUE(std::equal(drawing.begin(), drawing.end(), sheet.AllPixels().begin()));
    EXPECT_EQ(turtle.X, drawnTurtle.X);
    EXPECT_EQ(turtle.Y, drawnTurtle.Y);
    EXPECT_EQ(turtle.Heading, drawnTurtle.Heading);
    EXPECT_EQ(turtle.ColorIndex, 3);
    // The pen in use stays whatever the page's record says.
    EXPECT_EQ(sheet.PenColor(), 4);
    EXPECT_EQ(sheet.PenWidth(), 3);

    // After deleting this page the drawing goes on over the first page's picture.
    notebook.DeletePage();
    EXPECT_EQ(sheet.Pixel(100, 200), 4);
    EXPECT_EQ(sheet.Pixel(10, 10), 15);
}

TEST_F(NotebookTest, ClearingReleasesEveryPageAndPaintsTheBackground)
{
    MakeOneTwoThree();
    sheet.SetBackground(11);
    // The sheet's own background, entry 11, is the colour painted.
    notebook.ClearNotebook();
    EXPECT_EQ(notebook.PageCount(), 0);
    EXPECT_EQ(CountEntry(sheet, 11), TSheet::kPixelCount);

    // An empty notebook's buttons do nothing at all.
    for (const TPageAction& action : {notebook.AddPage(false, Reset()), notebook.DeletePage(),
             notebook.PreviousPage(), notebook.NextPage()}) {
        EXPECT_TRUE(action.Message.isEmpty());
        EXPECT_FALSE(action.PageShown);
    }
    // Both resets come from MakeOneTwoThree; AddPage on the empty notebook did not call its
    // callback.
    EXPECT_EQ(resets, 2);

    notebook.StartNotebook();
    EXPECT_EQ(notebook.PageCount(), 1);
    EXPECT_EQ(notebook.CurrentPage(), 0);
}

TEST_F(NotebookTest, ContentHoldsEveryPageWithTheShownOneLive)
{
    MakeOneTwoThree();
    Mark(5);  // drawn on the shown page since it was last stored
    const TNotebookContent content = notebook.Content();
    ASSERT_TRUE(content.Valid());
    EXPECT_EQ(content.CurrentPage, 1);
    std::vector<int> marks;
    // The pixels are plain vectors here, so the first and last are compared; 65535 is 256 * 256 -
    // 1.
    for (const TPageContent& page : content.Pages)
        marks.push_back(page.Pixels[0] == page.Pixels[65535] ? static_cast<int>(page.State.X) : -1);
    EXPECT_EQ(marks, (std::vector<int>{1, 5, 3}));
    notebook.ClearNotebook();
    EXPECT_TRUE(notebook.Content().Pages.empty());
}

TEST_F(NotebookTest, ReplacingTheNotebookShowsTheLoadedCurrentPage)
{
    MakeOneTwoThree();
    TNotebookContent loaded;
    for (int mark : {6, 7}) {
        TPageContent page;
        page.State.X = mark;
        page.Pixels.assign(TSheet::kPixelCount, static_cast<uint8_t>(mark));
        loaded.Pages.push_back(page);
    }
    loaded.CurrentPage = 1;
    const TPageAction shown = notebook.ReplaceNotebook(loaded);
    EXPECT_TRUE(shown.PageShown);
    EXPECT_EQ(notebook.PageCount(), 2);
    EXPECT_EQ(notebook.CurrentPage(), 1);
    EXPECT_EQ(Marks(), (std::vector<int>{6, 7}));

    // Nothing of an unusable value is taken.
    TNotebookContent pastTheEnd = loaded;
    // With two pages the valid indices are 0 and 1.
    pastTheEnd.CurrentPage = 2;
    TNotebookContent shortPicture = loaded;
    // One pixel short of a full sheet is enough for the whole value to be refused.
    shortPicture.Pages[0].Pixels.pop_back();
    for (const TNotebookContent& bad : {TNotebookContent{}, pastTheEnd, shortPicture})
        EXPECT_FALSE(notebook.ReplaceNotebook(bad).PageShown);
    EXPECT_EQ(Marks(), (std::vector<int>{6, 7}));
}

}  // namespace
