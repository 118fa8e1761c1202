// The notebook's pages, each holding its program: the page buttons, what is saved, what a
// replay leaves, and a notebook read from disk.
#include "RandomProgram.h"
#include "SheetAscii.h"

#include "workspace/notebook/Notebook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each page is told apart by its turtle's X, which a turtle dialog in its program sets.
class NotebookTest : public ::testing::Test {
protected:
    TSheet paper;
    TNotebook notebook{paper};

    void SetUp() override
    {
        notebook.StartNotebook();
        notebook.MarkSaved();
    }

    static TAction PlaceAt(double x)
    {
        TAction action(TActionKind::TurtleDialog);
        action.Place.X = x;
        return action;
    }
    void Mark(int mark) { notebook.Append(PlaceAt(mark)); }

    // Pages one, two, three with two shown.
    void MakeOneTwoThree()
    {
        Mark(1);
        notebook.AddPage(false);
        Mark(2);
        notebook.AddPage(false);
        Mark(3);
        notebook.PreviousPage();
    }

    // The marks of all pages in order, as their programs leave them.
    std::vector<int> Marks() const
    {
        std::vector<int> marks;
        for (int i = 0; i < notebook.PageCount(); ++i)
            marks.push_back(static_cast<int>(notebook.Pages(i).State().X));
        EXPECT_EQ(notebook.Programs().size(), static_cast<size_t>(notebook.PageCount()));
        return marks;
    }
};

TEST_F(NotebookTest, LimitsShowTheirMessageAndChangeNothing)
{
    Mark(1);
    EXPECT_EQ(notebook.PreviousPage().Message, QString::fromUtf8("To jest pierwsza strona w zeszycie."));
    EXPECT_EQ(notebook.NextPage().Message, QString::fromUtf8("To jest ostatnia strona w zeszycie."));
    const TPageTurn refused = notebook.DeletePage();
    EXPECT_EQ(
        refused.Message, QString::fromUtf8("To jest ostatnia strona. Nie można usunąć wszystkich stron."));
    EXPECT_FALSE(refused.PageShown);
    EXPECT_EQ(Marks(), std::vector<int>{1});

    for (int page = 2; page <= 8; ++page) {
        EXPECT_TRUE(notebook.AddPage(false).Message.isEmpty());
        Mark(page);
    }
    ASSERT_EQ(notebook.PageCount(), 8);
    notebook.PreviousPage();
    const TPageTurn full = notebook.AddPage(true);
    EXPECT_EQ(full.Message, QString::fromUtf8("Zeszyt może posiadać maksymalnie 8 stron."));
    EXPECT_FALSE(full.PageShown);
    EXPECT_EQ(notebook.CurrentPage(), 6);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(NotebookTest, ANewPageGoesAfterTheShownOneOrBeforeItWithShiftAndStartsFresh)
{
    notebook.Append({TActionKind::Background, 0});
    MakeOneTwoThree();
    const TPageTurn added = notebook.AddPage(false);
    EXPECT_TRUE(added.PageShown);
    EXPECT_EQ(notebook.CurrentPage(), 2);
    // The turtle at its start, on white, the start's background, with no lines.
    EXPECT_EQ(notebook.Shown().Turtle(), TurtleState{});
    EXPECT_EQ(CountEntry(notebook.Shown().Sheet(), 15), TSheet::kPixelCount);
    EXPECT_EQ(notebook.Shown().Count(), 0);
    Mark(9);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 9, 3}));

    notebook.DeletePage();
    notebook.PreviousPage();
    ASSERT_EQ(Marks(), (std::vector<int>{1, 2, 3}));
    notebook.AddPage(true);
    EXPECT_EQ(notebook.CurrentPage(), 1);
    Mark(9);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 9, 2, 3}));
}

TEST_F(NotebookTest, DeletingShowsTheFollowingPageOrThePreviousWhenLast)
{
    MakeOneTwoThree();
    const TPageTurn deleted = notebook.DeletePage();
    EXPECT_TRUE(deleted.PageShown);
    EXPECT_EQ(notebook.CurrentPage(), 1);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 3}));
    EXPECT_EQ(notebook.Shown().Count(), 1) << "the page shown brings its program";

    notebook.DeletePage();
    EXPECT_EQ(notebook.CurrentPage(), 0);
    EXPECT_EQ(Marks(), (std::vector<int>{1}));
}

TEST_F(NotebookTest, AClearedNotebookHasNoPagesAndItsButtonsDoNothing)
{
    MakeOneTwoThree();
    notebook.ClearNotebook();
    EXPECT_EQ(notebook.PageCount(), 0);
    EXPECT_TRUE(notebook.Content().Pages.empty());
    for (const TPageTurn& turn :
        {notebook.AddPage(false), notebook.DeletePage(), notebook.PreviousPage(), notebook.NextPage()}) {
        EXPECT_TRUE(turn.Message.isEmpty());
        EXPECT_FALSE(turn.PageShown);
    }
    notebook.StartNotebook();
    EXPECT_EQ(notebook.PageCount(), 1);
    EXPECT_EQ(notebook.CurrentPage(), 0);
}

// Modified exactly when some page's program differs from the saved one: the actions in force
// and where the page began, not what was taken back and could be redone.
TEST_F(NotebookTest, ModifiedWhenAProgramDiffersFromTheSavedOne)
{
    EXPECT_FALSE(notebook.Modified());
    uint64_t version = notebook.Version();
    const auto changed = [&] { return std::exchange(version, notebook.Version()) != notebook.Version(); };

    Mark(1);
    EXPECT_TRUE(changed());
    EXPECT_TRUE(notebook.Modified());
    notebook.MoveCursor(0);
    EXPECT_TRUE(changed());
    EXPECT_FALSE(notebook.Modified()) << "undone back to what was saved";
    notebook.MoveCursor(1);
    EXPECT_TRUE(notebook.Modified()) << "redone";

    notebook.MarkSaved();
    EXPECT_FALSE(notebook.Modified());
    notebook.MoveCursor(0);
    EXPECT_TRUE(notebook.Modified());
    notebook.MoveCursor(1);
    EXPECT_FALSE(notebook.Modified());

    notebook.AddPage(false);
    EXPECT_TRUE(changed());
    EXPECT_TRUE(notebook.Modified());
    notebook.DeletePage();
    EXPECT_FALSE(notebook.Modified()) << "the added page is gone again";
}

// "Odtwórz" only watches: however far it got and however it ends, what is saved and compared is
// the page as it was before it, and it ends on that page; only a "Krok" taking over keeps its
// place, as a click on that line would.
TEST_F(NotebookTest, AReplayChangesNothingThatIsSavedAndEndsOnThePageBeforeIt)
{
    for (int mark = 1; mark <= 5; ++mark)
        Mark(mark);
    notebook.MoveCursor(4);  // the fifth line taken back: a replay plays four
    notebook.MarkSaved();
    const std::vector<TPageProgram> saved = notebook.Programs();
    const TNotebookContent content = notebook.Content();
    const auto sameContent = [&](const TNotebookContent& now) {
        return now.Pages[0].State == content.Pages[0].State && now.Pages[0].Pixels == content.Pages[0].Pixels;
    };
    const struct {
        const char* end;
        std::function<void()> act;
        int cursor;
        bool modified;
    } cases[] = {
        {"played to its end", [&] { notebook.MoveCursor(4), notebook.EndReplay(); }, 4, false},
        {"stopped", [&] { notebook.EndReplay(); }, 4, false},
        {"a page added", [&] { notebook.AddPage(false), notebook.DeletePage(); }, 4, false},
        {"a step takes over", [&] { notebook.KeepReplayPlace(); }, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        notebook.MoveCursor(4);
        notebook.MarkSaved();
        notebook.BeginReplay();
        ASSERT_TRUE(notebook.Replaying());
        EXPECT_EQ(notebook.Shown().Cursor(), 0) << "from the page's start";
        EXPECT_EQ(notebook.PlayEnd(), 4) << "up to the lines in force";
        notebook.StepCursor(nullptr);
        notebook.StepCursor(nullptr);  // two lines played, as the workspace plays them
        EXPECT_FALSE(notebook.Modified());
        EXPECT_EQ(notebook.Programs(), saved);
        EXPECT_TRUE(sameContent(notebook.Content())) << "a save now keeps the page before";

        c.act();
        EXPECT_FALSE(notebook.Replaying());
        EXPECT_EQ(notebook.Shown().Cursor(), c.cursor);
        EXPECT_EQ(notebook.Shown().Count(), 5) << "the line taken back stays to redo";
        EXPECT_EQ(notebook.Modified(), c.modified);
        EXPECT_EQ(Marks(), (std::vector<int>{c.cursor}));
    }
    EXPECT_EQ(notebook.PlayEnd(), 5) << "a step plays to the program's end";
}

TEST_F(NotebookTest, ANotebookReadKeepsItsProgramsOrStartsThemAfreshFromItsPages)
{
    TRandomProgram random(7);
    std::vector<TPageProgram> read = {random.Program(40), random.Program(70)};
    read[1].Cursor = 30;
    // The notebook as a file holds it: each page what its program made.
    TNotebookContent content;
    for (const TPageProgram& program : read) {
        const TPageRecord made(program, paper);
        TPageContent& page = content.Pages.emplace_back();
        page.State = made.Turtle();
        std::ranges::copy(made.Sheet().AllPixels(), page.Pixels.begin());
    }
    content.CurrentPage = 1;
    ASSERT_TRUE(notebook.ReplaceNotebook(content, read));
    EXPECT_EQ(notebook.Programs(), read);
    EXPECT_EQ(notebook.CurrentPage(), 1);
    // Going back replays from the start, and forward again comes back to the page as read.
    const TPageRecord& second = notebook.Shown();
    const std::vector<uint8_t> asRead(second.Sheet().AllPixels().begin(), second.Sheet().AllPixels().end());
    notebook.MoveCursor(3);
    notebook.MoveCursor(30);
    EXPECT_TRUE(std::ranges::equal(second.Sheet().AllPixels(), asRead));
    EXPECT_EQ(second.Turtle(), content.Pages[1].State);

    std::vector<TPageProgram> pastTheEnd = read;
    pastTheEnd[0].Cursor = 41;
    std::vector<TPageProgram> noStart = read;
    noStart[1].StartPixels.reset();
    const struct {
        const char* name;
        std::vector<TPageProgram> programs;
    } unfit[] = {{"one page too few", {read[0]}}, {"a cursor past the end", pastTheEnd},
        {"no start picture", noStart}, {"too many pages", {read[0], read[1], read[0]}}};
    for (const auto& u : unfit) {
        SCOPED_TRACE(u.name);
        ASSERT_TRUE(notebook.ReplaceNotebook(content, u.programs));
        ASSERT_EQ(notebook.PageCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const TPageRecord& record = notebook.Pages(i).Record();
            EXPECT_EQ(record.Count(), 0);
            EXPECT_EQ(record.Turtle(), content.Pages[static_cast<size_t>(i)].State);
            EXPECT_TRUE(
                std::ranges::equal(record.Sheet().AllPixels(), content.Pages[static_cast<size_t>(i)].Pixels));
        }
    }

    // Nothing of an unusable notebook is taken.
    TNotebookContent pastTheLastPage = content;
    pastTheLastPage.CurrentPage = 2;
    TNotebookContent shortPicture = content;
    shortPicture.Pages[0].Pixels.pop_back();
    for (const TNotebookContent& bad : {TNotebookContent{}, pastTheLastPage, shortPicture})
        EXPECT_FALSE(notebook.ReplaceNotebook(bad, read));
    EXPECT_EQ(notebook.PageCount(), 2);
}

}  // namespace
