#include "workspace/session/NotebookFlow.h"

#include "platform/win/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace {

// Answers the flow's questions from a script and remembers what it was asked.
class ScriptedHost : public NotebookFlowHost {
public:
    std::deque<int> Answers;  // for Ask; win::idOk when the script ran out
    std::optional<QString> Name;  // what both dialogs choose
    std::vector<QString> Asked;
    int Shown = 0;

    int Ask(const QString& text, uint32_t) override
    {
        Asked.push_back(text);
        if (Answers.empty())
            return win::idOk;
        const int answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::optional<QString> ChooseNotebookToOpen(const std::vector<TNotebookEntry>&) override { return Name; }
    std::optional<QString> ChooseNotebookName() override { return Name; }
    void ShowRecord() override { ++Shown; }
};

// The next run's notebook and flow, which restore the recovery copy in `folder` as the child's
// "Tak" asks.
struct TRecovered {
    TRecovered(const TWindowLife& life, ScriptedHost& host, const QString& folder)
        : Flow(Notebook, life, host, TNotebookStore(folder))
    {
        Notebook.StartNotebook();
        Flow.Begin();
        host.Answers = {win::idYes};
        Flow.OfferRecovery();
    }

    TSheet Sheet;
    TNotebook Notebook{Sheet};
    TNotebookFlow Flow;
};

class NotebookFlowTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    TSheet sheet;
    TNotebook notebook{sheet};
    TWindowLife life;
    ScriptedHost host;
    int64_t nowMs = 0;  // the recovery copy's clock
    TNotebookFlow flow{notebook, life, host, TNotebookStore(temp.path()), [this] { return nowMs; }};

    void SetUp() override
    {
        notebook.StartNotebook();
        flow.Begin();
        life.Start();
    }

    // A line on the shown page, as the window's press makes it.
    void Press()
    {
        notebook.Append(TAction(TActionKind::Forward, 10));
        flow.TakeChanges();
    }
    bool Saved(const QString& name) const { return flow.Document().Store().Exists(name); }
};

TEST_F(NotebookFlowTest, NothingActsWithoutAWorkspaceNorUndoesWhileACommandWalks)
{
    Press();
    TWindowLife starting;
    TNotebookFlow early{notebook, starting, host, TNotebookStore(temp.path())};
    early.Save();
    early.New();
    EXPECT_TRUE(host.Asked.empty());
    EXPECT_FALSE(early.TakeChanges());

    EXPECT_TRUE(flow.CanUndo());
    life.BeginWalk(TWindowLife::TWalk::Pressed);
    EXPECT_FALSE(flow.CanUndo());
    flow.Undo();
    flow.GoToLine(0);
    EXPECT_EQ(notebook.Shown().Cursor(), 1);
    EXPECT_EQ(host.Shown, 0);

    life.EndWalk();
    flow.Undo();
    EXPECT_EQ(notebook.Shown().Cursor(), 0);
    EXPECT_TRUE(flow.CanRedo());
    EXPECT_EQ(host.Shown, 1);
}

TEST_F(NotebookFlowTest, AnEditShowsThePageAtOnceAndIsOneStepOfUndo)
{
    for (int i = 0; i < 3; ++i)
        Press();
    notebook.MarkSaved();
    flow.TakeChanges();
    TPageProgram edited = notebook.Shown().Program();
    edited.Actions[1].Value = 60;

    life.BeginWalk(TWindowLife::TWalk::Pressed);
    EXPECT_FALSE(flow.Edit(edited)) << "not while a command walks";
    life.EndWalk();
    TPageProgram otherStart = edited;
    otherStart.StartPixels = std::make_shared<const std::vector<uint8_t>>(TSheet::kPixelCount, uint8_t{1});
    EXPECT_FALSE(flow.Edit(otherStart)) << "a program of another page";
    TPageProgram broken = edited;
    broken.Actions[0].Value = 500;
    EXPECT_FALSE(flow.Edit(broken));
    EXPECT_EQ(host.Shown, 0);

    ASSERT_TRUE(flow.Edit(edited));
    EXPECT_EQ(host.Shown, 1);
    EXPECT_EQ(notebook.Shown().Turtle().Y, 80.0);
    EXPECT_TRUE(flow.TakeChanges());
    EXPECT_TRUE(flow.Modified());

    flow.Undo();
    EXPECT_EQ(notebook.Shown().Turtle().Y, 30.0);
    EXPECT_EQ(notebook.Shown().Cursor(), 3);
    EXPECT_TRUE(flow.CanRedo());
    flow.TakeChanges();
    EXPECT_FALSE(flow.Modified()) << "back as it was saved";
    flow.Redo();
    EXPECT_EQ(notebook.Shown().Program(), edited);
    EXPECT_EQ(host.Shown, 3);
}

// The close of a modified notebook, for each answer to the save question.
TEST_F(NotebookFlowTest, ClosingAModifiedNotebookAsksAndDoesWhatTheChildAnswered)
{
    struct Case {
        int answer;
        std::optional<QString> name;
        bool closes, saved;
    };
    const std::vector<Case> cases = {
        {win::idYes, "ala", true, true},
        {win::idYes, std::nullopt, false, false},  // "Anuluj" in the name dialog
        {win::idNo, "ala", true, false},
        {win::idCancel, "ala", false, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir folder;
        TWindowLife running;
        running.Start();
        ScriptedHost asked;
        asked.Answers = {c.answer};
        asked.Name = c.name;
        TNotebookFlow closing{notebook, running, asked, TNotebookStore(folder.path())};
        closing.Begin();
        notebook.Append(TAction(TActionKind::Forward, 10));
        EXPECT_EQ(closing.MayClose(), c.closes) << c.answer;
        ASSERT_FALSE(asked.Asked.empty());
        EXPECT_EQ(asked.Asked.front(), TNotebookDocument::kAskSaveText);
        EXPECT_EQ(closing.Document().Store().Exists("ala"), c.saved) << c.answer;
    }
}

// "Nie" to saving lets the drawings go: the close after an open given up asks nothing, and the
// recovery copy keeps nothing, until the child changes the page again.
TEST_F(NotebookFlowTest, DecliningToSaveForgetsTheChangesUntilTheNextOne)
{
    Press();
    host.Answers = {win::idNo};
    host.Name = std::nullopt;  // "Anuluj" in the open dialog
    flow.Load();
    EXPECT_EQ(notebook.Shown().Count(), 1) << "the drawings stay on screen";
    EXPECT_FALSE(flow.Modified());
    nowMs += TRecoveryTimer::kQuietMs;
    flow.WriteRecoveryWhenDue();
    EXPECT_FALSE(flow.Document().Store().HasRecovery());
    host.Asked.clear();
    EXPECT_TRUE(flow.MayClose());
    EXPECT_TRUE(host.Asked.empty());

    Press();
    EXPECT_TRUE(flow.Modified());
    host.Answers = {win::idCancel};
    EXPECT_FALSE(flow.MayClose());
    EXPECT_EQ(host.Asked, std::vector<QString>{TNotebookDocument::kAskSaveText});
}

// A close in the middle of "Odtwórz", right after a save, asks nothing; when something else
// asks for saving, the page goes to disk with the lines in force before the replay. Once the
// window stops playing, the page is back as it was.
TEST_F(NotebookFlowTest, AReplayIsWatchedAndACloseDuringItSavesThePageAsItWasBefore)
{
    for (int i = 0; i < 3; ++i)
        Press();
    host.Name = "ala";
    flow.Save();
    ASSERT_TRUE(Saved("ala"));
    const TurtleState drawn = notebook.Shown().Turtle();

    flow.BeginReplay();
    EXPECT_EQ(notebook.Shown().Cursor(), 3) << "only while the window's life plays";
    ASSERT_TRUE(life.Play());
    flow.BeginReplay();
    EXPECT_EQ(notebook.Shown().Cursor(), 0);
    notebook.MoveCursor(1);  // one line played
    flow.TakeChanges();
    EXPECT_FALSE(flow.Modified());
    host.Asked.clear();
    EXPECT_TRUE(flow.MayClose());
    EXPECT_TRUE(host.Asked.empty()) << "nothing changed";

    ASSERT_FALSE(flow.Buttons().Make("krok", 0, notebook.Shown().Program().Actions));
    host.Answers = {win::idYes};
    EXPECT_TRUE(flow.MayClose());
    ASSERT_EQ(host.Asked.size(), 1u);
    const files::Result<TNotebookRead> read = flow.Document().Store().Load("ala");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Programs.at(0).Cursor, 3);
    EXPECT_EQ(read->Content.Pages.at(0).State, drawn);
    EXPECT_EQ(read->Buttons.size(), 1u);

    life.StopPlaying();
    flow.TakeChanges();
    EXPECT_EQ(notebook.Shown().Cursor(), 3);
    EXPECT_EQ(notebook.Shown().Turtle(), drawn);
}

TEST_F(NotebookFlowTest, ARefusedSaveTellsTheChildAndKeepsTheDrawingsModified)
{
    // The notebooks' folder cannot be made: a file stands where it would be.
    QFile blocker(QDir(temp.path()).filePath(TNotebookStore::kFolderName));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Press();
    host.Name = "ala";
    flow.Save();
    ASSERT_EQ(host.Asked.size(), 1u);
    EXPECT_FALSE(host.Asked.front().isEmpty());
    EXPECT_TRUE(flow.Modified());
    EXPECT_FALSE(Saved("ala"));
    EXPECT_EQ(flow.Document().NotebookName(), QString());
}

TEST_F(NotebookFlowTest, TheRecoveryCopyGoesOnlyOnceTheChildHasSeenIt)
{
    Press();
    flow.KeepDrawings();
    const TNotebookStore& store = flow.Document().Store();
    ASSERT_TRUE(store.HasRecovery());

    // Closed before it was offered, as during the start-up: the next run still offers it.
    host.Answers = {win::idNo};
    EXPECT_TRUE(flow.MayClose());
    EXPECT_TRUE(store.HasRecovery());

    // Offered and declined: gone, and the drawings on screen stay as they are.
    host.Answers = {win::idNo};
    flow.OfferRecovery();
    EXPECT_FALSE(store.HasRecovery());

    Press();
    flow.KeepDrawings();
    host.Answers = {win::idNo};
    EXPECT_TRUE(flow.MayClose());
    EXPECT_FALSE(store.HasRecovery());
}

// The copy follows the pause after the changes the flow takes; changes all taken back leave
// nothing to copy.
TEST_F(NotebookFlowTest, TheRecoveryCopyFollowsAPauseAfterTheChangesTaken)
{
    const TNotebookStore& store = flow.Document().Store();
    const auto pause = [this] {
        nowMs += TRecoveryTimer::kQuietMs;
        flow.WriteRecoveryWhenDue();
    };
    Press();
    flow.WriteRecoveryWhenDue();
    EXPECT_FALSE(store.HasRecovery()) << "not at once";
    pause();
    EXPECT_TRUE(store.HasRecovery());

    store.RemoveRecovery();
    Press();
    flow.Undo();
    flow.Undo();
    flow.TakeChanges();
    pause();
    EXPECT_FALSE(store.HasRecovery()) << "both lines taken back: the notebook is as it began";
}

TEST_F(NotebookFlowTest, RecoveredDrawingsShowAsModified)
{
    Press();
    Press();
    flow.KeepDrawings();
    TRecovered recovered(life, host, temp.path());
    const TNotebook& other = recovered.Notebook;
    TNotebookFlow& next = recovered.Flow;
    EXPECT_EQ(other.Shown().Count(), 2);
    EXPECT_TRUE(next.TakeChanges());
    EXPECT_TRUE(next.Modified());
}

}  // namespace

namespace {

// The buttons belong to the notebook: a new one modifies it, saving keeps them, a new notebook
// has none, and opening brings them back.
TEST_F(NotebookFlowTest, OwnButtonsAreSavedAndOpenedWithTheNotebook)
{
    host.Name = "dom";
    Press();
    flow.Save();
    ASSERT_TRUE(Saved("dom"));
    EXPECT_FALSE(flow.Modified());

    const std::vector<TAction> lines{TAction(TActionKind::Forward, 10), TAction(TActionKind::Right, 90)};
    ASSERT_FALSE(flow.Buttons().Make("kot", 4, lines));
    EXPECT_TRUE(flow.TakeChanges());
    EXPECT_TRUE(flow.Modified()) << "a new button is a change";
    flow.Save();
    EXPECT_FALSE(flow.Modified());
    const std::vector<TOwnButton> saved = flow.Buttons().Buttons();

    flow.New();
    EXPECT_TRUE(flow.Buttons().Buttons().empty()) << "a new notebook has none";
    flow.Load();
    EXPECT_TRUE(flow.Buttons().Buttons() == saved);
    flow.TakeChanges();
    EXPECT_FALSE(flow.Modified());
    flow.Buttons().Remove(0);
    flow.TakeChanges();
    EXPECT_TRUE(flow.Modified()) << "a button removed is a change";
}

}  // namespace

namespace {

// The progress belongs to the notebook as its buttons do, timed on the flow's clock: a try
// modifies it, saving, opening and the recovery copy keep it, a new notebook has none.
TEST_F(NotebookFlowTest, ChallengeProgressTravelsWithTheNotebook)
{
    const QString square = QStringLiteral("Kwadrat");
    host.Name = "ola";
    flow.Save();
    flow.TakeUpChallenge(square);
    EXPECT_TRUE(flow.TakeChanges());
    EXPECT_TRUE(flow.Modified()) << "a try is a change";
    nowMs += 61'500;
    flow.PassChallenge(2);
    const TChallengeProgress passed{square, 2, 1, 61};
    EXPECT_EQ(flow.Progress().Of(square), passed);

    flow.Save();
    EXPECT_FALSE(flow.Modified());
    flow.New();
    EXPECT_TRUE(flow.Progress().Progress().empty()) << "a new notebook has none";
    flow.Load();
    EXPECT_EQ(flow.Progress().Of(square), passed);
    flow.TakeChanges();
    EXPECT_FALSE(flow.Modified());

    // Taken up again and the program ends unasked: the recovery copy holds the second try.
    flow.TakeUpChallenge(square);
    flow.KeepDrawings();
    TRecovered recovered(life, host, temp.path());
    TNotebookFlow& next = recovered.Flow;
    EXPECT_EQ(next.Progress().Of(square).Tries, 2);
    EXPECT_EQ(next.Progress().Of(square).Stars, 2);
    EXPECT_TRUE(next.Modified());
}

}  // namespace
