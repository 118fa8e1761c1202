#include "workspace/program/NotebookProgram.h"
#include "RandomProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Each page is told apart by its turtle's X, which a turtle dialog in its program sets.
class NotebookProgramTest : public ::testing::Test {
protected:
    TurtleState turtle;
    TSheet sheet;
    TNotebook notebook{turtle, sheet};
    TNotebookProgram programs{notebook, turtle, sheet};

    void SetUp() override
    {
        notebook.StartNotebook();
        programs.StartPrograms();
        programs.MarkSaved();
    }

    static void Reset(TurtleState& state) { state = TurtleState{}; }

    static TAction PlaceAt(double x)
    {
        TAction action;
        action.Kind = TActionKind::TurtleDialog;
        action.Place.X = x;
        return action;
    }

    // A press on the shown page, as the window makes it.
    void Press(const TAction& action)
    {
        programs.Append(action);
        programs.ShowShown();
    }
    void Mark(int mark) { Press(PlaceAt(mark)); }

    // The marks of the records in order; every record must be its notebook page.
    std::vector<int> Marks() const
    {
        std::vector<int> marks;
        for (int i = 0; i < notebook.PageCount(); ++i) {
            const TPageRecord& record = programs.Record(i);
            const TNotebook::TPageView page = notebook.Page(i);
            EXPECT_EQ(record.Turtle(), page.State) << "page " << i;
            EXPECT_TRUE(std::ranges::equal(record.Sheet().AllPixels(), page.Pixels)) << "page " << i;
            marks.push_back(static_cast<int>(record.Turtle().X));
        }
        EXPECT_EQ(programs.Programs().size(), static_cast<size_t>(notebook.PageCount()));
        return marks;
    }
};

TEST_F(NotebookProgramTest, AddingAndDeletingPagesTakesTheirRecordsAlong)
{
    Mark(1);
    programs.AddPage(false, Reset);
    Mark(2);
    programs.AddPage(false, Reset);
    Mark(3);
    notebook.PreviousPage();
    programs.AddPage(true, Reset);  // before the shown page
    Mark(4);
    EXPECT_EQ(Marks(), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(notebook.CurrentPage(), 1);

    programs.DeletePage();
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 3}));
    notebook.NextPage();
    programs.DeletePage();  // the last page: the one before it is shown
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2}));
    EXPECT_EQ(notebook.CurrentPage(), 1);
    Press(PlaceAt(5));  // a press goes to the shown page's record
    EXPECT_EQ(Marks(), (std::vector<int>{1, 5}));
    EXPECT_EQ(programs.Shown().Count(), 2);

    programs.DeletePage();
    EXPECT_FALSE(programs.DeletePage().Message.isEmpty()) << "the last page stays";
    EXPECT_EQ(Marks(), (std::vector<int>{1}));

    for (int i = 0; i < TNotebook::kMaxPages - 1; ++i)
        programs.AddPage(i % 2 == 0, Reset);
    EXPECT_FALSE(programs.AddPage(false, Reset).Message.isEmpty());
    EXPECT_EQ(Marks().size(), static_cast<size_t>(TNotebook::kMaxPages));
    // A new page's program begins at the reset page, with no actions.
    EXPECT_EQ(programs.Shown().Count(), 0);
    EXPECT_EQ(programs.Shown().Program().StartState, TurtleState{});
}

// Modified exactly when some page's program differs from the saved one: the actions in force
// and where the page began, not what was taken back and could be redone.
TEST_F(NotebookProgramTest, ModifiedWhenAProgramDiffersFromTheSavedOne)
{
    EXPECT_FALSE(programs.Modified());
    uint64_t version = programs.Version();
    const auto changed = [&] { return std::exchange(version, programs.Version()) != programs.Version(); };

    Mark(1);
    EXPECT_TRUE(changed());
    EXPECT_TRUE(programs.Modified());
    programs.MoveCursor(0);
    EXPECT_TRUE(changed());
    EXPECT_FALSE(programs.Modified()) << "undone back to what was saved";
    programs.MoveCursor(1);
    EXPECT_TRUE(programs.Modified()) << "redone";

    programs.MarkSaved();
    EXPECT_FALSE(programs.Modified());
    programs.MoveCursor(0);
    EXPECT_TRUE(programs.Modified());
    programs.MoveCursor(1);
    EXPECT_FALSE(programs.Modified());

    programs.AddPage(false, Reset);
    EXPECT_TRUE(changed());
    EXPECT_TRUE(programs.Modified());
    programs.DeletePage();
    EXPECT_FALSE(programs.Modified()) << "the added page is gone again";
}

// "Odtwórz" only watches: however far it got and however it ends, what is saved and compared is
// the page as it was before it, and it ends on that page; only a "Krok" taking over keeps its
// place, as a click on that line would.
TEST_F(NotebookProgramTest, AReplayChangesNothingThatIsSavedAndEndsOnThePageBeforeIt)
{
    for (int mark = 1; mark <= 5; ++mark)
        Mark(mark);
    programs.MoveCursor(4);  // the fifth line taken back: a replay plays four
    programs.ShowShown();
    programs.MarkSaved();
    const std::vector<TPageProgram> saved = programs.Programs();
    const TNotebookContent content = programs.Content();
    const auto sameContent = [&](const TNotebookContent& now) {
        return now.Pages[0].State == content.Pages[0].State && now.Pages[0].Pixels == content.Pages[0].Pixels;
    };
    const struct {
        const char* end;
        std::function<void()> act;
        int cursor;
        bool modified;
    } cases[] = {
        {"played to its end", [&] { programs.MoveCursor(4), programs.EndReplay(); }, 4, false},
        {"stopped", [&] { programs.EndReplay(); }, 4, false},
        {"a page added", [&] { programs.AddPage(false, Reset), programs.DeletePage(); }, 4, false},
        {"a step takes over", [&] { programs.KeepReplayPlace(); }, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        programs.MoveCursor(4);
        programs.MarkSaved();
        programs.BeginReplay();
        ASSERT_TRUE(programs.Replaying());
        EXPECT_EQ(programs.Shown().Cursor(), 0) << "from the page's start";
        EXPECT_EQ(programs.PlayEnd(), 4) << "up to the lines in force";
        programs.MoveCursor(2);  // two lines played, as the window plays them
        EXPECT_FALSE(programs.Modified());
        EXPECT_EQ(programs.Programs(), saved);
        EXPECT_TRUE(sameContent(programs.Content())) << "a save now keeps the page before";

        c.act();
        programs.ShowShown();
        EXPECT_FALSE(programs.Replaying());
        EXPECT_EQ(programs.Shown().Cursor(), c.cursor);
        EXPECT_EQ(programs.Shown().Count(), 5) << "the line taken back stays to redo";
        EXPECT_EQ(programs.Modified(), c.modified);
        EXPECT_EQ(Marks(), (std::vector<int>{c.cursor}));
    }
    EXPECT_EQ(programs.PlayEnd(), 5) << "a step plays to the program's end";
}

TEST_F(NotebookProgramTest, ProgramsReadWithTheNotebookKeepItsPagesOrStartAfresh)
{
    programs.AddPage(false, Reset);
    notebook.PreviousPage();
    TRandomProgram random(7);
    std::vector<TPageProgram> read = {random.Program(40), random.Program(70)};
    read[1].Cursor = 30;
    // The notebook as a file holds it: each page what its program made.
    TNotebookContent content;
    for (const TPageProgram& program : read) {
        const TPageRecord made(program, sheet);
        TPageContent& page = content.Pages.emplace_back();
        page.State = made.Turtle();
        std::ranges::copy(made.Sheet().AllPixels(), page.Pixels.begin());
    }
    notebook.ReplaceNotebook(content);

    programs.TakePrograms(read);
    EXPECT_EQ(programs.Programs(), read);
    EXPECT_EQ(programs.Record(1).Cursor(), 30);
    Marks();  // every page, the shown one too, is its record's
    // Going back replays from the start, and forward again comes back to the page as read.
    const TPageRecord& second = programs.Record(1);
    const std::vector<uint8_t> asRead(second.Sheet().AllPixels().begin(), second.Sheet().AllPixels().end());
    notebook.NextPage();
    programs.MoveCursor(3);
    programs.MoveCursor(30);
    EXPECT_TRUE(std::ranges::equal(second.Sheet().AllPixels(), asRead));
    EXPECT_EQ(second.Turtle(), content.Pages[1].State);
    notebook.PreviousPage();

    struct Unfit {
        const char* name;
        std::vector<TPageProgram> programs;
    };
    std::vector<TPageProgram> pastTheEnd = read;
    pastTheEnd[0].Cursor = 41;
    std::vector<TPageProgram> noStart = read;
    noStart[1].StartPixels.reset();
    const Unfit unfit[] = {{"one page too few", {read[0]}}, {"a cursor past the end", pastTheEnd},
        {"no start picture", noStart}, {"too many pages", {read[0], read[1], read[0]}}};
    for (const Unfit& u : unfit) {
        SCOPED_TRACE(u.name);
        programs.TakePrograms(read);
        const TNotebookContent before = notebook.Content();

        programs.TakePrograms(u.programs);
        ASSERT_EQ(programs.Programs().size(), 2u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(programs.Record(i).Count(), 0);
            EXPECT_EQ(programs.Record(i).Turtle(), before.Pages[static_cast<size_t>(i)].State);
            EXPECT_TRUE(std::ranges::equal(
                programs.Record(i).Sheet().AllPixels(), before.Pages[static_cast<size_t>(i)].Pixels));
        }
    }
}

}  // namespace
