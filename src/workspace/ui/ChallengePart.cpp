/*
 * Takes a challenge up on a new page, checks the page's program against the target as it changes,
 * and writes challenge files. Open sets the run, the overlay and the remembered page together; an
 * empty FRun means no challenge is taken up. Update, called every frame, ends the run when the
 * page is turned, and checks again when the notebook's version moved and the turtle stands.
 * FindDifference only starts a replay and leaves its line in FStrayLine, which a later check in
 * Update shows. Boxes that Update brings about go through the message queue.
 */
#include "workspace/ui/ChallengePart.h"

#include "platform/win/MessageBox.h"
#include "workspace/challenges/BuiltInChallenges.h"
#include "workspace/challenges/ChallengeFile.h"
#include "workspace/desk/Workspace.h"
#include "workspace/notebook/SheetImage.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/ui/ChallengeView.h"
#include "workspace/ui/ChallengesDlg.h"
#include "workspace/ui/MainComponents.h"
#include "workspace/ui/PageOutputPart.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/ProgramPart.h"
#include "workspace/ui/ReadAloud.h"
#include "workspace/ui/WorkspaceView.h"

#include <QAction>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>

#include <utility>

namespace {

constexpr const char* kTitle = "Zadania";
constexpr const char* kOpenCaption = "Otwórz zadanie";
constexpr const char* kFilter = "Zadania (*.zadanie)";
constexpr const char* kMakeCaption = "Zrób zadanie z tej strony";
constexpr const char* kAskTitle = "Tytuł zadania, który dzieci zobaczą na liście:";
constexpr const char* kAskGoal = "Co dziecko ma narysować (to zdanie program przeczyta na głos):";
constexpr const char* kDefaultGoal = "Narysuj taki sam obrazek.";
constexpr const char* kEmptyPageText = "Na tej stronie nic jeszcze nie narysowano.";

void Tell(const QString& text)
{
    win::messageBox(text.toStdString(), kTitle, win::mbOk | win::mbIconExclamation);
}

}  // namespace

// The part keeps references to all it is given, so the window, the components, the workspace and
// the neighbours must outlive it.
TChallengePart::TChallengePart(QMainWindow& window, TMainComponents& components, TWorkspace& workspace,
    TWorkspaceView& view, TNeighbours parts)
    : FWindow(window)
    , FComponents(components)
    , FWorkspace(workspace)
    , FView(view)
    , FParts(parts)
{
    const TMainControls& controls = components.Controls;
    connect(controls.ChallengesMenu, &QAction::triggered, this, &TChallengePart::ShowList);
    connect(controls.ChallengesBtn, &QAction::triggered, this, &TChallengePart::ShowList);
    connect(controls.MakeChallengeMenu, &QAction::triggered, this, &TChallengePart::MakeFromPage);
}

QImage TChallengePart::Picture(const TChallenge& challenge) const
{
    // The target is drawn in memory from the challenge's own start state; the workspace's sheet
    // goes in only as an argument, and the page is left alone.
    const TSheet sheet = TChallenge::Drawn(challenge.Start, challenge.Target, FWorkspace.Sheet());
    const uint8_t background = TSheetPalette::EntryOfIndex(challenge.Start.BackgroundIndex);
    // Only the drawing and a margin, square, so that a small picture's lines stay visible.
    QRect drawn;
    // A pixel counts as drawn when it differs from the start's background colour. The first one
    // turns the null rectangle into a 1 x 1 one, later ones widen it; a target with nothing
    // visible leaves it null and gets the whole sheet.
    for (int y = 0; y < TSheet::kSize; ++y)
        for (int x = 0; x < TSheet::kSize; ++x)
            if (sheet.Pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    const QImage whole = TSheetImage::Picture(sheet.AllPixels(), FComponents.Floor.Palette());
    if (drawn.isEmpty())
        return whole;
    constexpr int kMargin = 12, kSmallest = 64;
    // A 100 x 40 drawing gives 100 + 24 = 124 a side; a 30 x 20 one would give 54 and is held at
    // 64, so a tiny drawing is not blown up without limit.
    const int side = std::max(std::max(drawn.width(), drawn.height()) + 2 * kMargin, kSmallest);
    QRect square(0, 0, side, side);
    square.moveCenter(drawn.center());
    // Near the sheet's edge the square may reach past the image; QImage::copy fills that part with
    // zero pixels instead of failing.
    return whole.copy(square);
}

void TChallengePart::ShowList()
{
    if (!FWorkspace.Life().TakesPresses())
        return;
    const std::span<const TChallenge> challenges = BuiltInChallenges();
    std::vector<QImage> pictures;
    std::vector<int> stars;
    // Pictures and stars are pushed in the order of the challenges, since the dialog pairs the
    // three by index. Progress is looked up by title, so the title is the key under which stars
    // are kept.
    for (const TChallenge& challenge : challenges) {
        pictures.push_back(Picture(challenge));
        stars.push_back(FWorkspace.Flow().Progress().Of(challenge.Title).Stars);
    }
    TChallengesDlg dialog(&FWindow);
    dialog.Fill(challenges, pictures, stars);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A row is a built-in challenge and serves as its index; -1 after an accepted dialog means the
    // file button, and control goes on to the file dialog.
    if (dialog.Chosen() >= 0) {
        Open(challenges[static_cast<size_t>(dialog.Chosen())]);
        return;
    }
    QFileDialog files(&FWindow, QString::fromUtf8(kOpenCaption));
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.setAcceptMode(QFileDialog::AcceptOpen);
    files.setFileMode(QFileDialog::ExistingFile);
    files.setNameFilter(QString::fromUtf8(kFilter));
    if (files.exec() == QDialog::Accepted && !files.selectedFiles().isEmpty())
        OpenFile(files.selectedFiles().first());
}

void TChallengePart::OpenFile(const QString& path)
{
    files::Result<TChallenge> read = TChallengeFile::Load(path);
    // A refusal is told before anything is touched, so a challenge already running goes on.
    if (!read) {
        Tell(read.refusal().message);
        return;
    }
    Open(*read);
}

void TChallengePart::Open(const TChallenge& challenge)
{
    TWorkspaceChange change;
    // The page comes first because it can be refused, with a message or silently; until it is
    // shown, the fields of an earlier challenge stay as they were.
    const TPageTurn turn = FWorkspace.AddPageFrom(challenge.Start, change);
    if (!turn.Message.isEmpty()) {
        Tell(turn.Message);
        return;
    }
    if (!turn.PageShown)
        return;
    FRun.emplace(challenge);
    FWorkspace.Flow().TakeUpChallenge(challenge.Title);
    FOverlay = TTargetOverlay::Of(
        challenge.Start, challenge.Target, FWorkspace.Sheet(), FComponents.Floor.Palette());
    // Read after the page was added: with the earlier number or count, the next Update would take
    // the new page for a turned one and end the challenge at once.
    FPage = FWorkspace.Notebook().CurrentPage();
    FPageCount = FWorkspace.Notebook().PageCount();
    // No version counts as checked, so the next Update with the turtle standing gives a verdict
    // even if the program was not touched.
    FCheckedVersion.reset();
    FPassed = false;
    // Made and connected once, then reused by later challenges; connecting on each Open would run
    // the slots several times for one click.
    if (!FChallengeView) {
        FChallengeView = new TChallengeView(FComponents.Controls.ProgramPanel);
        connect(FChallengeView, &TChallengeView::FindClicked, this, &TChallengePart::FindDifference);
        connect(FChallengeView, &TChallengeView::EndClicked, this, &TChallengePart::End);
    }
    FChallengeView->Show(challenge, Picture(challenge));
    if (!FComponents.Controls.ProgramPanel->isVisible())
        FParts.Program.Show(true);
    FComponents.Controls.ProgramPanel->ShowAboveLines(FChallengeView);
    FView.Apply(change);
    FParts.ReadAloud.Say(challenge.Goal);
}

void TChallengePart::End()
{
    if (!FRun)
        return;
    // Must come before ShowFloor: Overlay() gives null only while FRun is empty, and otherwise the
    // target would be uploaded to the floor again.
    FRun.reset();
    FCheckedVersion.reset();
    FWorkspace.Flow().LeaveChallenge();
    FComponents.Controls.ProgramPanel->ShowAboveLines(nullptr);
    FComponents.Controls.ProgramPanel->MarkLines({});
    ShowFloor();
}

void TChallengePart::ShowFloor()
{
    FComponents.Floor.Upload(FWorkspace.Sheet(), Overlay());
}

std::vector<TAction> TChallengePart::LinesInForce() const
{
    // Only the actions before the cursor count: with five actions and the cursor at 3, the first
    // three are copied, and those taken back are left out.
    const TPageProgram& program = FWorkspace.Notebook().Shown().Program();
    return {program.Actions.begin(), program.Actions.begin() + program.Cursor};
}

void TChallengePart::Update()
{
    // The exchange empties the pending path as the call is queued, so the next frame does not
    // queue the same file again. This stands before the FRun test because a file may come when no
    // challenge is running.
    if (!FPendingFile.isEmpty() && FWorkspace.Life().TakesPresses()) {
        // Through the message queue: the file may ask a question, which must not open inside the
        // frame's own work.
        QMetaObject::invokeMethod(
            this, [this, path = std::exchange(FPendingFile, QString())] { OpenFile(path); },
            Qt::QueuedConnection);
    }
    if (!FRun)
        return;
    const TNotebook& notebook = FWorkspace.Notebook();
    // The page number alone is not enough: adding or removing a page may shift the numbers, so a
    // changed count ends the challenge too. This is tested before the turtle's state, so a turned
    // page ends it even in mid-walk.
    if (notebook.CurrentPage() != FPage || notebook.PageCount() != FPageCount) {
        End();
        return;
    }
    // Once the turtle stands: a verdict on half a line would say what the child did not do.
    if (!FWorkspace.Life().TakesPresses())
        return;
    // Every frame comes here; only a change of the page's program is checked again.
    if (FCheckedVersion == notebook.Version())
        return;
    const std::vector<TAction> lines = LinesInForce();
    const TChallengeVerdict verdict = FRun->Check(lines);
    FChallengeView->ShowVerdict(verdict);
    FComponents.Controls.ProgramPanel->MarkLines(
        verdict.Difference ? std::span<const int>(verdict.Difference->Lines) : std::span<const int>());
    // Taken out as it is read, so the stretch is shown by one check only; the next check finds -1
    // and clears it from the floor. It runs after MarkLines above, because ShowStray puts its own
    // single mark in place of the verdict's.
    if (const int stray = std::exchange(FStrayLine, -1); stray >= 0)
        ShowStray(lines, stray);
    else if (FOverlay.HasStray()) {
        FOverlay.ClearStray();
        ShowFloor();
    }
    FCheckedVersion = notebook.Version();
    // The praise once, as the drawing becomes the target; a turn after it is no second pass.
    const bool passedNow = verdict.Passed && !FPassed;
    // Falls back to false when the drawing leaves the target, so passing, spoiling and passing
    // again brings the praise twice, while two passing checks in a row bring it once.
    FPassed = verdict.Passed;
    if (!passedNow)
        return;
    FWorkspace.Flow().PassChallenge(verdict.Stars);
    // Through the message queue, so that the box never opens inside the frame's own work.
    QMetaObject::invokeMethod(
        this,
        [this, stars = verdict.Stars] {
            const QString praise = TChallengeView::Praise(stars);
            win::messageBox(praise.toStdString(), kTitle, win::mbOk | win::mbIconInformation);
        },
        Qt::QueuedConnection);
}

void TChallengePart::FindDifference()
{
    if (!FRun || !FWorkspace.Life().TakesPresses())
        return;
    const std::vector<TAction> lines = LinesInForce();
    // A negative answer means no line leaves the target, and then nothing is replayed.
    const int first = FRun->FirstLineOffTarget(lines);
    if (first < 0)
        return;
    // Back in time to just after the line that left the target, then played again from the
    // start; the stretch shows once the turtle stands there.
    FWorkspace.Flow().GoToLine(first + 1);
    // Update returns early while the turtle walks, so the line waits here until the replay is
    // over.
    FStrayLine = first;
    FView.Apply(FWorkspace.Play(FComponents.Controls.ProgramPanel->Speed()));
}

void TChallengePart::ShowStray(std::span<const TAction> lines, int line)
{
    // The program may have become shorter since the line was found; taking line + 1 elements from
    // a shorter span would be undefined.
    if (line >= static_cast<int>(lines.size()))
        return;
    const TurtleState& start = FRun->Challenge().Start;
    const TSheet& paper = FWorkspace.Sheet();
    FOverlay.SetStray(TChallenge::Drawn(start, lines.first(static_cast<size_t>(line)), paper),
        TChallenge::Drawn(start, lines.first(static_cast<size_t>(line) + 1), paper));
    ShowFloor();
    const int marked[] = {line};
    FComponents.Controls.ProgramPanel->MarkLines(marked);
}

void TChallengePart::MakeFromPage()
{
    // The page count is tested before Shown() is asked for a page.
    if (!FWorkspace.Life().TakesPresses() || FWorkspace.Notebook().PageCount() == 0)
        return;
    const TPageProgram& program = FWorkspace.Notebook().Shown().Program();
    const std::vector<TAction> lines = LinesInForce();
    if (lines.empty()) {
        Tell(QString::fromUtf8(kEmptyPageText));
        return;
    }
    bool ok = false;
    const QString title = QInputDialog::getText(&FWindow, QString::fromUtf8(kMakeCaption),
        QString::fromUtf8(kAskTitle), QLineEdit::Normal, FWorkspace.Flow().Document().NotebookName(), &ok)
                              .trimmed();
    // Cancel and a title of nothing but spaces both leave quietly, since the text is trimmed
    // first; the goal below is treated alike.
    if (!ok || title.isEmpty())
        return;
    const QString goal = QInputDialog::getText(&FWindow, QString::fromUtf8(kMakeCaption),
        QString::fromUtf8(kAskGoal), QLineEdit::Normal, QString::fromUtf8(kDefaultGoal), &ok)
                             .trimmed();
    if (!ok || goal.isEmpty())
        return;
    const TChallenge challenge = TChallenge::FromPage(program.StartState, lines, title, goal, QString());
    // Tested before the file name is asked for, so nobody picks a name for a challenge that will
    // not be written.
    if (!challenge.Valid()) {
        Tell(QString::fromUtf8("Z tej strony nie da się zrobić zadania."));
        return;
    }
    const std::optional<QString> fileName = FParts.Output.AskExportName(kMakeCaption, kFilter, "zadanie");
    if (!fileName)
        return;
    if (const files::Result<void> saved = TChallengeFile::Save(*fileName, challenge); !saved)
        Tell(saved.refusal().message);
}
