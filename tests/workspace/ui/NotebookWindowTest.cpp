// The notebook kept on disk, through the real window: saved when the child closes after drawing,
// opened again from the Zeszyt menu page for page, failed saves and bad files that lose nothing,
// and undo of the shown page.
#include "WorkspaceWindow.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/NotebookFormat.h"
#include "workspace/notebook/NotebookName.h"
#include "workspace/notebook/NotebookStore.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/SaveDlg.h"

#include <QtEndian>

#include <QDateTime>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStatusTipEvent>

#include <vector>

namespace {

// Drives the real window through a list of small actions and compares what the notebook, the disk
// and the message boxes hold afterwards. Actions that draw take many frames, so each action waits
// until the turtle is idle before it reads or presses anything. A dialog blocks the code that
// opens it, so its answer is set up beforehand with whenModal or nameWith. The window, the
// recorded boxes, the save answer and the count of save questions are shared with the base
// fixture, so a step can prepare the answer for a question that comes only at the close after the
// last step.
class NotebookWindowTest : public FreshNotebooksTest {
protected:
    // Runs `steps` one per idle frame; the last one's false ends the run without closing.
    void steps(std::vector<std::function<void()>> list)
    {
        // Captured by reference, so the count survives between frames and can be compared with the
        // list once the run is over.
        size_t next = 0;
        run([&](int) {
            // A frame with the turtle still moving uses up no step, so each step sees the finished
            // result of the one before it.
            if (form->Workspace().Motion() != msIdle)
                return true;
            // Looked at only in an idle frame after the last step, so a walk begun by that step
            // also ends before the run does.
            if (next == list.size())
                return false;
            list[next++]();
            return true;
        });
        // A run that ended early would leave the remaining steps and their checks undone without
        // any failure; this turns that into one.
        EXPECT_EQ(next, list.size());
    }
    // Answers the name dialog with `name` when it comes.
    void nameWith(const QString& name)
    {
        // Must be called before the action that opens the dialog. The name is captured by value
        // because the answer is given after this method has returned.
        whenModal([name](QWidget* modal) {
            auto* dialog = dynamic_cast<TSaveDlg*>(modal);
            ASSERT_NE(dialog, nullptr) << "the name dialog";
            dialog->FileName->setText(name);
            dialog->OkBtn->click();
        });
    }
    std::vector<std::vector<uint8_t>> pages() const
    {
        // Copies the pixels of each page in page order, so a snapshot stays valid while drawing
        // goes on and even after the window it came from is replaced.
        std::vector<std::vector<uint8_t>> all;
        for (const auto& page : form->Workspace().Notebook().Content().Pages)
            all.emplace_back(page.Pixels.begin(), page.Pixels.end());
        return all;
    }
};

// Works in two halves: one window draws two pages and saves them while closing, then a second
// window opens the file and must show the same pages, programs, turtle and current page.
TEST_F(NotebookWindowTest, ClosingAfterDrawingSavesAndOpeningBringsEveryPageBack)
{
    // Kept outside the steps because they are filled while the first window lives and compared in
    // the second one.
    std::vector<std::vector<uint8_t>> drawn;
    std::vector<TPageProgram> programs;
    TurtleState firstTurtle;
    steps({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] { form->Components().Controls.NewPageBtn->click(); },
        [&] { form->Components().Controls.CircleBtn->click(); },
        [&] {
            // Going back first makes page 0 the current one in the saved file and the turtle read
            // below that page's turtle; the second window must open on page 0 too.
            form->Components().Controls.PrevPageBtn->click();
            drawn = pages();
            programs = form->Workspace().Notebook().Programs();
            firstTurtle = form->Workspace().Turtle();
            // Nothing asks yet: this answer and the name below wait for the question that the
            // close after the last step brings.
            saveAnswer = win::idYes;
            nameWith("Żółw1");
        },
    });
    EXPECT_EQ(saveQuestions, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(form->isVisible()) << "the window closed after the save";
    // The name was typed with a capital letter and is looked up in lower case, so both spellings
    // have to lead to the same file.
    ASSERT_TRUE(QFile::exists(TNotebookStore().PathOf("żółw1")));
    ASSERT_EQ(drawn.size(), 2u);

    // A new start, Zeszyt › Otwórz…, the notebook picked from the list.
    form = std::make_unique<TMainForm>();
    form->Components().TextureArchive = PROGRAM_DIR "/bmp.mte";
    form->Components().StartTimer.stop();
    form->show();
    // Counting starts again, so the check at the end covers the second window alone.
    saveQuestions = 0;
    steps({[&] {
        // Without this difference at the start, the equality after opening would prove nothing.
        EXPECT_NE(pages(), drawn);
        fromMenu('Z', 'O', [](QWidget* modal) {
            auto* dialog = dynamic_cast<TOpenDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->NotebookList->count(), 1);
            dialog->NotebookList->setCurrentRow(0);
            // Selecting a row from code does not emit itemClicked, so the signal is emitted by
            // hand to reach what a mouse click would reach.
            dialog->NotebookList->itemClicked(dialog->NotebookList->item(0));
            EXPECT_EQ(dialog->FileName->text().toLower(), QString::fromUtf8("żółw1"));
            dialog->OkBtn->click();
        });
        EXPECT_EQ(pages(), drawn) << "every page pixel for pixel";
        EXPECT_EQ(form->Workspace().Notebook().Programs(), programs) << "every page's program";
        EXPECT_EQ(form->Workspace().Notebook().PageCount(), 2);
        EXPECT_EQ(form->Workspace().Notebook().CurrentPage(), 0);
        EXPECT_EQ(form->Workspace().Turtle(), firstTurtle);
        EXPECT_EQ(form->NotebookName(), QString::fromUtf8("żółw1")) << "the name the notebook is kept under";
        EXPECT_FALSE(form->Workspace().Flow().Modified());
    }});
    EXPECT_EQ(saveQuestions, 0) << "an opened, untouched notebook closes without asking";
    EXPECT_TRUE(boxes.empty());
}

// Zeszyt › Otwórz with the keyboard alone, by real key presses: the dialog opens with the newest
// notebook highlighted and named in the field, which has the keyboard; Enter opens what it names.
TEST_F(NotebookWindowTest, TheOpenDialogOpensTheHighlightedOrTypedNotebookFromTheKeyboard)
{
    // Saved one after the other, newest last; the list shows them newest first.
    const char* const saved[] = {"stary", "srodek", "nowy"};
    const QDateTime now = QDateTime::currentDateTime();
    // The times are set by hand because files saved in quick succession could share one. With i =
    // 0, 1, 2 they lie 180, 120 and 60 seconds back, so the list order is nowy, srodek, stary. The
    // page counts 1, 2 and 3 differ as well.
    for (int i = 0; i < 3; ++i) {
        TNotebookContent content;
        content.Pages.resize(i + 1);
        ASSERT_TRUE(TNotebookStore().Save(saved[i], content, {}));
        QFile file(TNotebookStore().PathOf(saved[i]));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(60 * (i - 3)), QFileDevice::FileModificationTime));
    }
    // The arrow cases follow from rows 0 nowy, 1 srodek, 2 stary, starting at row 0: Down, Down,
    // Up goes 1, 2, 1 and ends on srodek, while Down, Down from the list ends on stary. A name
    // that breaks the rule leaves the dialog open, so that case needs Escape to end.
    const struct {
        const char* what;
        std::vector<const char*> keys;  // as the X server names them
        QString opened;  // empty: nothing opened
        std::vector<std::string> says;
    } cases[] = {
        {"Enter at once", {"Return"}, "nowy", {}},
        {"a name typed over the highlighted one", {"s", "t", "a", "r", "y", "Return"}, "stary", {}},
        {"the arrows from the field", {"Down", "Down", "Up", "Return"}, "srodek", {}},
        {"the arrows in the list", {"Tab", "Down", "Down", "Return"}, "stary", {}},
        {"a name no notebook has", {"b", "r", "a", "k", "Return"}, "",
            {"Nie ma zeszytu o nazwie „brak”. Zeszyt na ekranie pozostaje bez zmian."}},
        {"a name against the rule stays for another try", {"a", "period", "Return", "Escape"}, "",
            {TNotebookName::kRuleText}},
    };
    std::vector<std::function<void()>> list;
    // The steps run only later, inside steps(list). Capturing c by reference still works then,
    // because it refers to an element of cases, which lives until the test ends.
    for (const auto& c : cases)
        list.push_back([&] {
            SCOPED_TRACE(c.what);
            boxes.clear();
            form->NewBtnClick();  // no name, so what opens shows
            bool done = false;
            whenModal([&](QWidget* modal) {
                auto* dialog = dynamic_cast<TOpenDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                // Real key presses go to whatever has the keyboard, so typing before the field has
                // it would lose the first letters.
                ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == dialog->FileName; }));
                EXPECT_EQ(dialog->NotebookList->currentRow(), 0);
                EXPECT_EQ(dialog->FileName->text(), "nowy");
                for (const char* key : c.keys)
                    xkey(key);
                // The keys arrive as events, so the dialog closes some time after the last xkey
                // call and has to be waited for.
                EXPECT_TRUE(waitFor([&] { return !dialog->isVisible(); }));
                done = true;
            });
            form->activateWindow();
            // The shortcut reaches only the active window, and activation is not immediate either.
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
            xkey("ctrl+o");
            // The flag is set as the last act of the dialog's answer. If a check in there gives up
            // early it stays false, and the step fails here instead of comparing a half-done
            // result.
            ASSERT_TRUE(waitFor([&] { return done; }));
            EXPECT_EQ(form->NotebookName(), c.opened);
            std::vector<std::string> said;
            for (const auto& box : boxes)
                said.push_back(box.text);
            EXPECT_EQ(said, c.says);
        });
    steps(list);
}

// The name dialog has no list: its field has the keyboard, so a name typed at once and Enter save.
TEST_F(NotebookWindowTest, ANameTypedAtOnceAndEnterSaveTheNotebook)
{
    steps({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            // Set up before the shortcut is pressed, as the dialog it answers opens only while the
            // later waits process events.
            whenModal([](QWidget* modal) {
                auto* dialog = dynamic_cast<TSaveDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                ASSERT_TRUE(waitFor([&] { return QApplication::focusWidget() == dialog->FileName; }));
                for (const char* key : {"k", "o", "t", "Return"})
                    xkey(key);
                EXPECT_TRUE(waitFor([&] { return !dialog->isVisible(); }));
            });
            form->activateWindow();
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
            xkey("ctrl+s");
            // The file's appearance marks the end of the save; the key press alone returns before
            // anything is written.
            EXPECT_TRUE(waitFor([] { return QFile::exists(TNotebookStore().PathOf("kot")); }));
            EXPECT_EQ(form->NotebookName(), "kot");
        },
    });
    EXPECT_TRUE(boxes.empty());
}

// Right after a save, "Odtwórz" is only watched: a close in the middle of it, once the line
// walking ends, asks only because of something else (an own button made), and "Tak" saves the
// page with every line in force, as it was before the replay.
TEST_F(NotebookWindowTest, ACloseDuringAReplaySavesThePageAsItWasBeforeIt)
{
    TMainControls& c = form->Components().Controls;
    TurtleState drawn;
    std::vector<uint8_t> drawnPixels;
    // Turns a step into a phase that reports false, and so is tried again next frame, until the
    // turtle is idle and the window takes presses. The step is copied because the phase outlives
    // this call.
    const auto atRest = [this](std::function<void()> step) {
        return [this, step] {
            if (form->Workspace().Motion() != msIdle || !form->Workspace().Life().TakesPresses())
                return false;
            step();
            return true;
        };
    };
    // steps() would not do here: it passes over frames in motion, and the last phase has to act in
    // the middle of a walk.
    const std::vector<std::function<bool()>> phases = {
        atRest([&] { c.ForwardBtn->click(); }),
        atRest([&] { c.RightBtn->click(); }),
        atRest([&] { c.ForwardBtn->click(); }),
        atRest([&] {
            // Taken with all three lines in force; the file read back at the end must match this
            // and not the half-replayed page.
            drawn = form->Workspace().Turtle();
            drawnPixels = pages().front();
            nameWith("Żółw1");
            pressMenu('Z', 'Z');
            ASSERT_TRUE(waitFor([] { return QFile::exists(TNotebookStore().PathOf("żółw1")); }));
            EXPECT_FALSE(form->Workspace().Flow().Modified());
            QListView* lines = c.ProgramPanel->Lines;
            // The own button is made from the selected lines, here just the first one.
            lines->selectionModel()->select(lines->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
            nameOwnButton("krok");
            c.OwnButtonsRow->MakeBtn->click();
            EXPECT_TRUE(form->Workspace().Flow().Modified()) << "the button is a change";
            c.ProgramPanel->PlayBtn->click();
        }),
        [&] {
            if (form->Workspace().Life().State() != TWindowLife::TState::PlayingLine
                || form->Workspace().Notebook().Shown().Cursor() != 2)
                return false;
            saveAnswer = win::idYes;
            // A false return here means put off, not given up: the window closes by itself later,
            // without a second call.
            EXPECT_FALSE(form->close()) << "the close waits for the line walking";
            return true;
        },
    };
    size_t phase = 0;
    run([&](int) {
        // At most one phase passes in a frame, and the size is tested first because frames go on
        // after the last phase.
        if (phase < phases.size() && phases[phase]())
            ++phase;
        // Goes on after the phases are done until the window has disappeared, which gives the
        // delayed close the frames it needs.
        return phase < phases.size() || form->isVisible();
    });
    EXPECT_EQ(phase, phases.size());
    EXPECT_EQ(saveQuestions, 1) << "asked once, for the button";
    EXPECT_FALSE(form->isVisible());
    // Read back from the disk through a new store, so the checks see what was written and not what
    // the window still holds.
    const files::Result<TNotebookRead> read = TNotebookStore().Load(QString::fromUtf8("Żółw1"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Programs.size(), 1u);
    EXPECT_EQ(read->Programs[0].Cursor, 3) << "every line in force";
    EXPECT_EQ(read->Programs[0].Actions.size(), 3u);
    EXPECT_EQ(read->Content.Pages[0].State, drawn);
    EXPECT_EQ(read->Content.Pages[0].Pixels, drawnPixels);
    EXPECT_EQ(read->Buttons.size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

// The status bar's first panel names the notebook, following new, save as and open; a hint
// covers it only while the pointer is on a control.
TEST_F(NotebookWindowTest, TheStatusBarNamesTheNotebook)
{
    const QLabel* panel = form->Components().Controls.StatusPanels[0];
    // Stands in for the pointer: a text is a control's hint, an empty text means the pointer has
    // left. sendEvent delivers at once, so the panel can be checked on the next line.
    const auto hint = [&](const char* tip) {
        QStatusTipEvent event(QString::fromUtf8(tip));
        QApplication::sendEvent(form.get(), &event);
    };
    steps({
        [&] {
            EXPECT_EQ(panel->text(), QString::fromUtf8("Nowy zeszyt"));
            form->Components().Controls.ForwardBtn->click();
        },
        [&] {
            nameWith("Kotek");
            form->SaveAsBtnClick();
            EXPECT_EQ(panel->text(), QString::fromUtf8("Zeszyt Kotek"));
            hint("Naprzód");
            EXPECT_EQ(panel->text(), QString::fromUtf8("Naprzód"));
            form->NewBtnClick();
            EXPECT_EQ(panel->text(), QString::fromUtf8("Naprzód"))
                << "the hint stays while the pointer is there";
            // The notebook changed while the hint covered the panel, so taking the hint away must
            // show the new state and not the name from before it.
            hint("");
            EXPECT_EQ(panel->text(), QString::fromUtf8("Nowy zeszyt"));
            whenModal([](QWidget* modal) {
                auto* dialog = dynamic_cast<TOpenDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->FileName->setText("kotek");
                dialog->OkBtn->click();
            });
            form->LoadBtnClick();
            EXPECT_EQ(panel->text(), QString::fromUtf8("Zeszyt kotek"));
        },
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->windowTitle(), "Oze 3D");
}

// Makes the save fail while the window is closing; the close must then be refused, with one box
// that names the notebook and the drawing untouched.
TEST_F(NotebookWindowTest, AFailedSaveSaysWhyAndKeepsTheWindowAndItsDrawing)
{
    // A file where the notebooks' folder should be: the folder cannot be made.
    QDir().mkpath(QFileInfo(TNotebookStore().Folder()).path());
    // Only the parent folder is made above, so this empty file can take the place of the
    // notebooks' folder.
    QFile blocker(TNotebookStore().Folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    // Noted during the step, because by the time the run is over the window may have closed.
    bool stillOpen = false;
    steps({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            saveAnswer = win::idYes;
            nameWith("kotek");
            EXPECT_FALSE(form->close());
            stillOpen = form->isVisible() && form->Components().DXCore.Running;
            // This point lies on the line drawn by the forward press, so its colour shows that the
            // drawing was kept.
            EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 60), TSheetPalette::EntryOfIndex(12))
                << "the drawing is still there";
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find("kotek"), std::string::npos) << boxes[0].text;
            EXPECT_EQ(boxes[0].caption, "OZE 3D");
            // With Yes left in force the last close would try the same failing save again; No lets
            // the window go.
            saveAnswer = win::idNo;
        },
    });
    EXPECT_TRUE(stillOpen);
    // Frees the path, so that a folder can be made there again.
    QFile::remove(TNotebookStore().Folder());
}

// Draws first, so that there is something to lose when the open is refused.
TEST_F(NotebookWindowTest, ADamagedNotebookIsRefusedAndTheScreenStaysAsItWas)
{
    // No save has run in this test, so the folder has to be made before a file can be put in it.
    QDir().mkpath(TNotebookStore().Folder());
    QFile damaged(TNotebookStore().PathOf("zly"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("OZE not a notebook at all");
    damaged.close();

    steps({
        [&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            // Taken after the walk and before the open, so a page emptied or partly replaced by
            // the failed read would show as a difference.
            const auto before = pages();
            fromMenu('Z', 'O', [](QWidget* modal) {
                auto* dialog = dynamic_cast<TOpenDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->FileName->setText("zly");
                dialog->OkBtn->click();
            });
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].text.find("zly"), std::string::npos) << boxes[0].text;
            EXPECT_EQ(pages(), before);
            EXPECT_EQ(saveQuestions, 1) << "asked, answered No, before the open";
        },
    });
}

// Two changes, a walk and a clear, are undone newest first: the first undo brings the line back,
// the second removes it and returns the turtle.
TEST_F(NotebookWindowTest, UndoTakesBackTheLastChangesOfThePage)
{
    QAction* undo = form->Components().Controls.UndoMenu;
    const uint8_t blue = TSheetPalette::EntryOfIndex(12);
    steps({
        [&] {
            EXPECT_FALSE(undo->isEnabled()) << "nothing to undo yet";
            form->Components().Controls.ForwardBtn->click();
        },
        [&] { form->Components().Controls.ClearBtn->click(); },
        [&] {
            EXPECT_TRUE(undo->isEnabled());
            undo->trigger();  // the clear
            EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 60), blue);
            undo->trigger();  // the walk
            EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 60), TSheet::kInitialEntry);
            EXPECT_EQ(form->Workspace().Turtle().Y, 0.0);
            EXPECT_FALSE(undo->isEnabled());
        },
    });
    EXPECT_EQ(saveQuestions, 0) << "everything undone is the notebook as it began";
}

// Makes the old file out of the present encoder's output: everything after the pages is cut off,
// then the header is rewritten to fit the shorter payload.
TEST_F(NotebookWindowTest, ANotebookOfTheFirstVersionOpensWithEachPageAsItsProgramsStart)
{
    // Two pages as the program before page programs wrote them: a header of version 1, the pages.
    TNotebookContent old;
    // Each page gets a mark of its own, a turtle at X 30 on page 0 and one colour all over page 1,
    // so mixed-up or dropped pages would be noticed.
    old.Pages.resize(2);
    old.CurrentPage = 1;
    old.Pages[0].State.X = 30.0;
    std::fill(old.Pages[1].Pixels.begin(), old.Pages[1].Pixels.end(), uint8_t{12});
    QByteArray bytes = TNotebookFormat::Encode(old, {});
    bytes.truncate(TNotebookFormat::kHeaderSize + 8 + 2 * TNotebookFormat::kPageSize);
    // A view into bytes and not a copy, so it has to be taken after the truncation, and bytes must
    // not change size while it is in use.
    const QByteArrayView payload = QByteArrayView(bytes).sliced(TNotebookFormat::kHeaderSize);
    // The three header fields are little-endian: version at offset 8, payload size at 12, checksum
    // at 16. The checksum covers only the payload, so writing the header does not change it, but
    // it must be worked out after the cut.
    qToLittleEndian(uint32_t{1}, bytes.data() + 8);
    qToLittleEndian(static_cast<uint32_t>(payload.size()), bytes.data() + 12);
    qToLittleEndian(TCrc32::Of(payload), bytes.data() + 16);
    QDir().mkpath(TNotebookStore().Folder());
    QFile file(TNotebookStore().PathOf("stary"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing writes out what is still buffered, so the window reads the whole file.
    file.close();

    steps({
        [&] {
            fromMenu('Z', 'O', [](QWidget* modal) {
                auto* dialog = dynamic_cast<TOpenDlg*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->FileName->setText("stary");
                dialog->OkBtn->click();
            });
            ASSERT_EQ(form->Workspace().Notebook().PageCount(), 2);
            EXPECT_EQ(pages()[1], old.Pages[1].Pixels);
            EXPECT_EQ(form->Workspace().Notebook().Shown().Count(), 0)
                << "no lines: the page is where its program starts";
            EXPECT_EQ(form->Workspace().Notebook().Pages(0).Record().Turtle().X, 30.0);
            EXPECT_FALSE(form->Workspace().Flow().Modified());
            form->Components().Controls.ForwardBtn->click();
        },
        [&] {
            EXPECT_EQ(form->Workspace().Notebook().Shown().Count(), 1);
            form->UndoBtnClick();
            EXPECT_EQ(pages()[1], old.Pages[1].Pixels);
            // Being modified depends on the content and not on whether anything was pressed: one
            // line added and taken back counts as unchanged, so the close asks nothing.
            EXPECT_FALSE(form->Workspace().Flow().Modified()) << "undone back to the notebook as opened";
        },
    });
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
    EXPECT_EQ(saveQuestions, 0);
}

}  // namespace
