// Every kind of change of the notebook, through the real window: each makes closing ask about
// saving, and the recovery copy written after it holds it; each change of a page is one line of
// its program, which replayed from the page's start gives the page exactly, Ctrl+Z pressed as a
// key right after it brings the notebook back to exactly what it was, and Ctrl+Y or Ctrl+Shift+Z
// brings the change back. What changes nothing asks nothing.
#include "WorkspaceWindow.h"

#include "workspace/notebook/NotebookStore.h"
#include "workspace/notebook/RecoveryTimer.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/PenDlg.h"
#include "workspace/ui/PosDlg.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/ScreenDlg.h"
#include "workspace/ui/ShapeDlg.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFileDialog>
#include <QImage>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include <string>
#include <vector>

namespace {

// The notebook as plain values that compare: each page's turtle and pixels, and the page shown.
struct Pages {
    std::vector<TurtleState> States;
    std::vector<std::vector<uint8_t>> Pixels;
    int Current = 0;
    bool operator==(const Pages&) const = default;
};

Pages pagesOf(const TNotebookContent& content)
{
    Pages pages;
    pages.Current = content.CurrentPage;
    for (const TPageContent& page : content.Pages) {
        pages.States.push_back(page.State);
        pages.Pixels.push_back(page.Pixels);
    }
    return pages;
}

class ChangesWindowTest : public FreshNotebooksTest {
protected:
    void TearDown() override
    {
        FreshNotebooksTest::TearDown();
        if (!pictureFolder.isEmpty())
            QDir(pictureFolder).removeRecursively();
    }

    Pages now() const { return pagesOf(form->Workspace().Notebook().Content()); }
    static bool copyHolds(const Pages& pages)
    {
        const files::Result<TNotebookRead> copy = TNotebookStore().LoadRecovery();
        return copy && pagesOf(copy->Content) == pages;
    }

    // A click on the X server, where the strips read the cursor; with shift held if asked.
    void xclick(QWidget* widget, QPoint at, bool shift = false)
    {
        activate();
        const QPoint global = widget->mapToGlobal(at);
        QStringList keys = {"mousemove", QString::number(global.x()), QString::number(global.y())};
        keys += shift ? QStringList{"keydown", "shift", "click", "1", "keyup", "shift"}
                      : QStringList{"click", "1"};
        ReleaseSeen seen;
        widget->installEventFilter(&seen);
        ASSERT_EQ(QProcess::execute("xdotool", keys), 0);
        // The X server's events come in their own time; the click is done once the strip has it.
        EXPECT_TRUE(waitFor([&] { return seen.released; })) << "the click reached the strip";
        widget->removeEventFilter(&seen);
    }
    struct ReleaseSeen : QObject {
        bool released = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            released = released || event->type() == QEvent::MouseButtonRelease;
            return false;
        }
    };
    void activate()
    {
        form->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
    }
    // A settings dialog from its menu, a field typed, OK.
    template <class Dialog>
    void dialog(char menu, char item, QLineEdit* Dialog::*field, const char* text)
    {
        fromMenu(menu, item, [&](QWidget* modal) {
            Dialog* d = as<Dialog>(modal);
            ASSERT_NE(d, nullptr);
            (d->*field)->setText(text);
            d->OkBtn->click();
        });
    }
    void backgroundPicture()
    {
        pictureFolder = QDir::tempPath() + QString("/oze-changes-%1").arg(QCoreApplication::applicationPid());
        QDir().mkpath(pictureFolder);
        QImage red(64, 32, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(pictureFolder + "/czerwony.png"));
        fromMenu('E', 'U', [&](QWidget* modal) {
            auto* files = dynamic_cast<QFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            for (QAbstractItemView* view : files->findChildren<QAbstractItemView*>())
                if (view->selectionModel())
                    view->clearSelection();
            auto* typed = files->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(typed, nullptr);
            typed->setText(pictureFolder + "/czerwony.png");
            QMetaObject::invokeMethod(files, "accept");
        });
    }
    // A button made of the page's lines, all selected in the panel.
    void ownButton()
    {
        QListView* lines = form->Components().Controls.ProgramPanel->Lines;
        const QAbstractItemModel* model = lines->model();
        lines->selectionModel()->select(
            QItemSelection(model->index(0, 0), model->index(model->rowCount() - 1, 0)),
            QItemSelectionModel::ClearAndSelect);
        nameOwnButton("krok");
        form->Components().Controls.OwnButtonsRow->MakeBtn->click();
        ASSERT_EQ(form->Workspace().Flow().Buttons().Buttons().size(), 1u);
    }
    void character()
    {
        whenModal([&](QWidget* modal) {
            TShapeDlg* shape = as<TShapeDlg>(modal);
            ASSERT_NE(shape, nullptr);
            QTest::mouseClick(shape->Pictures.Images[1], Qt::LeftButton, {}, QPoint(50, 50));
            shape->OkBtn->click();
        });
        form->Components().Controls.ShapeBtn->click();
    }

    // Runs `steps` in order, each in an idle frame of the window's loop and never inside
    // another (a step that pumps messages would otherwise run the next one inside itself);
    // a step that answers false is asked again next frame, up to a few hundred frames.
    void steps(std::vector<std::function<bool()>> list)
    {
        size_t next = 0;
        int tries = 0;
        bool inStep = false;
        run([&](int) {
            // Between an own button's lines the turtle stands, but the button is not done.
            const bool busy
                = form->Workspace().Life().HasWorkspace() && !form->Workspace().Life().TakesPresses();
            if (inStep || form->Workspace().Motion() != msIdle || !form->isEnabled() || busy)
                return true;
            if (next == list.size() || tries > 300)
                return false;
            inStep = true;
            const bool done = list[next]();
            inStep = false;
            tries = done ? 0 : tries + 1;
            next += done;
            return true;
        });
        EXPECT_EQ(next, list.size()) << "stopped at a step that waited in vain";
    }
    static std::function<bool()> once(std::function<void()> step)
    {
        return [step] { return step(), true; };
    }

    QString pictureFolder;
};

struct Change {
    const char* name;
    // Brings the notebook to where the change makes sense (a drawing to clear, a second page to
    // delete), a step a frame; the notebook is taken as it was after them.
    std::vector<std::function<void()>> prepare;
    std::function<void()> act;
    bool line = true;  // a change of the page, not of the page list: a line of its program
};

TEST_F(ChangesWindowTest, EveryChangeAsksOnClosingIsUndoneByCtrlZAndIsInTheRecoveryCopy)
{
    const auto click = [this](QToolButton* TMainControls::*button) {
        return [this, button] { (form->Components().Controls.*button)->click(); };
    };
    const std::vector<Change> changes = {
        {"Naprzód", {}, click(&TMainControls::ForwardBtn)},
        {"Do tyłu", {}, click(&TMainControls::BackwardBtn)},
        {"W prawo", {}, click(&TMainControls::RightBtn)},
        {"W lewo", {}, click(&TMainControls::LeftBtn)},
        {"Okrąg", {}, click(&TMainControls::CircleBtn)},
        {"Kwadrat", {}, click(&TMainControls::SquareBtn)},
        {"Naprzód with the pen up", {click(&TMainControls::PenBtn)}, click(&TMainControls::ForwardBtn)},
        {"Wypełnij", {}, click(&TMainControls::FillBtn)},
        {"Wyczyść", {click(&TMainControls::ForwardBtn)}, click(&TMainControls::ClearBtn)},
        {"Wróć", {click(&TMainControls::ForwardBtn)}, click(&TMainControls::HomeBtn)},
        {"the pen button", {}, click(&TMainControls::PenBtn)},
        {"the hide button", {}, click(&TMainControls::ShowBtn)},
        {"a colour", {}, [this] { xclick(form->Components().Controls.ColorImage, QPoint(40, 6)); }},
        {"a background colour", {},
            [this] { xclick(form->Components().Controls.ColorImage, QPoint(40, 18), true); }},
        {"a width", {}, [this] { xclick(form->Components().Controls.WidthImage, QPoint(88, 12)); }},
        {"the character", {}, [this] { character(); }},
        {"a background picture", {}, [this] { backgroundPicture(); }},
        {"the pen dialog", {}, [this] { dialog<TPenDlg>('O', 'P', &TPenDlg::WidthEdit, "5"); }},
        {"the turtle dialog", {}, [this] { dialog<TPosDlg>('O', 'W', &TPosDlg::XPosEdit, "40"); }},
        {"the screen dialog", {}, [this] { dialog<TScreenDlg>('O', 'E', &TScreenDlg::BGColorEdit, "1"); }},
        {"an own button",
            {click(&TMainControls::ForwardBtn), click(&TMainControls::RightBtn), [this] { ownButton(); }},
            [this] { form->Components().Controls.OwnButtonsRow->Buttons.at(0)->click(); }},
        {"a page added", {click(&TMainControls::ForwardBtn)}, click(&TMainControls::NewPageBtn), false},
        // The page deleted is the one the notebook began with: deleting a page added since would
        // bring back the notebook as it began, which is no change.
        {"a page deleted",
            {click(&TMainControls::NewPageBtn), click(&TMainControls::CircleBtn),
                click(&TMainControls::PrevPageBtn)},
            click(&TMainControls::DelPageBtn), false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        if (form == nullptr)
            WorkspaceWindowTest::SetUp();
        Pages before, after;
        int linesBefore = 0;
        bool recovered = false;
        saveQuestions = 0;
        std::vector<std::function<bool()>> list;
        for (const auto& step : change.prepare)
            list.push_back(once(step));
        const std::vector<std::function<bool()>> checks = {
            once([&] {
                before = now();
                linesBefore = form->Workspace().Notebook().Shown().Count();
                change.act();
            }),
            once([&] {
                after = now();
                EXPECT_NE(after, before) << "the change changed nothing";
                if (!change.line)
                    return;
                const TPageRecord& shown = form->Workspace().Notebook().Shown();
                EXPECT_EQ(shown.Count(), linesBefore + 1) << "one line of the program";
                const TPageRecord replayed(shown.Program(), form->Workspace().Sheet());
                EXPECT_EQ(replayed.Turtle(), form->Workspace().Turtle()) << "the program replayed";
                EXPECT_TRUE(
                    std::ranges::equal(replayed.Sheet().AllPixels(), form->Workspace().Sheet().AllPixels()));
                EXPECT_TRUE(form->Components().Controls.UndoMenu->isEnabled());
                activate();
                xkey("ctrl+z");
                EXPECT_TRUE(waitFor([&] { return now() == before; })) << "Ctrl+Z right after it";
                EXPECT_EQ(form->Workspace().Turtle(), before.States[static_cast<size_t>(before.Current)]);
                // Both keys for redo put it back; the change then stands for what follows.
                xkey("ctrl+shift+z");
                EXPECT_TRUE(waitFor([&] { return now() == after; })) << "Ctrl+Shift+Z";
                xkey("ctrl+z");
                EXPECT_TRUE(waitFor([&] { return now() == before; }));
                xkey("ctrl+y");
                EXPECT_TRUE(waitFor([&] { return now() == after; })) << "Ctrl+Y";
            }),
            once([&] {
                EXPECT_EQ(now(), after) << "the change stands";
                clock.advanceUs(TRecoveryTimer::kQuietMs * 1000);  // the pause after it
            }),
            once([&] {
                // A copy written between the undo keys may be on the disk already; the one after
                // the last key comes within a few of the timer's checks.
                recovered = waitFor([&] { return copyHolds(after); });
                saveAnswer = win::idCancel;
                EXPECT_FALSE(form->close());
                EXPECT_EQ(saveQuestions, 1) << "closing asks";
                saveAnswer = win::idNo;
            }),
        };
        list.insert(list.end(), checks.begin(), checks.end());
        steps(list);
        EXPECT_TRUE(recovered) << "the recovery copy holds the change";
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
        boxes.clear();
        form.reset();
        TNotebookStore().RemoveRecovery();
    }
}

// The copy is written a few seconds after the last change, by the window's timer: here the
// clock stands still and no frame runs while the test waits for it.
TEST_F(ChangesWindowTest, TheRecoveryCopyFollowsTheLastChangeBySeconds)
{
    constexpr int64_t kQuietUs = TRecoveryTimer::kQuietMs * 1000;
    const auto checksPass = [] { QTest::qWait(3 * TRecoveryTimer::kCheckMs); };
    int64_t clicked = 0;
    Pages circled;
    steps({
        once([&] {
            clicked = clock.us();
            form->Components().Controls.CircleBtn->click();
            EXPECT_FALSE(TNotebookStore().HasRecovery()) << "not at once";
        }),
        once([&] {
            // The circle is in the page's program from its first step on.
            clock.stepOnEachRead(0);
            clock.advanceUs(std::max<int64_t>(0, clicked + kQuietUs - clock.us()));
            circled = now();
            EXPECT_TRUE(waitFor([&] { return copyHolds(circled); })) << "the circle is kept";
        }),
        once([&] { form->Components().Controls.PenBtn->click(); }),
        once([&] {
            clock.advanceUs(kQuietUs - 100'000);
            checksPass();
            EXPECT_TRUE(copyHolds(circled)) << "the pen's change waits for the pause";
            clock.advanceUs(100'000);
            EXPECT_TRUE(waitFor([&] { return copyHolds(now()); })) << "the pen's change is kept";
            EXPECT_NE(now(), circled);
        }),
    });
}

TEST_F(ChangesWindowTest, WhatChangesNothingAsksNothingAndWritesNoRecoveryCopy)
{
    steps({
        once([&] { form->Components().Controls.PrevPageBtn->click(); }),  // refused: there is no page before
        once([&] {
            EXPECT_FALSE(form->Components().Controls.UndoMenu->isEnabled());
            clock.advanceUs(61'000'000);
            QTest::qWait(3 * TRecoveryTimer::kCheckMs);  // the timer's checks that would write a copy
        }),
        once([&] { EXPECT_FALSE(TNotebookStore().HasRecovery()); }),
    });
    EXPECT_EQ(saveQuestions, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, TNotebook::kFirstPageText);
}

TEST_F(ChangesWindowTest, UndoAndRedoWalkTheShownPagesLinesAndAreEnabledOnlyWhenIdle)
{
    Pages start, drawn, circled;
    bool disabledWhileWalking = false;
    run([&, step = 0](int) mutable {
        if (step == 0) {
            start = now();
            form->Components().Controls.ForwardBtn->click();
            disabledWhileWalking = !form->Components().Controls.UndoMenu->isEnabled();
            return ++step, true;
        }
        if (form->Workspace().Motion() != msIdle || !form->isEnabled())
            return true;
        switch (step++) {
        case 1:
            drawn = now();
            form->Components().Controls.NewPageBtn->click();
            return true;
        case 2:
            form->Components().Controls.CircleBtn->click();
            return true;
        case 3:
            circled = now();
            form->Components().Controls.UndoMenu->trigger();  // the circle
            EXPECT_FALSE(form->Components().Controls.UndoMenu->isEnabled())
                << "the new page has no line before it";
            EXPECT_TRUE(form->Components().Controls.RedoMenu->isEnabled());
            form->Components().Controls.RedoMenu->trigger();
            EXPECT_EQ(now(), circled);
            EXPECT_FALSE(form->Components().Controls.RedoMenu->isEnabled());
            form->Components().Controls.PrevPageBtn->click();
            form->Components().Controls.UndoMenu->trigger();  // the walk, on the first page
            EXPECT_EQ(now().Pixels[0], start.Pixels[0]);
            EXPECT_EQ(now().States[0], start.States[0]);
            return true;
        case 4:
            // A new press after an undo drops what could have been redone.
            form->Components().Controls.RightBtn->click();
            return true;
        case 5:
            EXPECT_FALSE(form->Components().Controls.RedoMenu->isEnabled());
            EXPECT_EQ(form->Workspace().Notebook().Shown().Count(), 1);
            return true;
        default:
            return false;
        }
    });
    EXPECT_TRUE(disabledWhileWalking);
    EXPECT_EQ(saveQuestions, 1);
}

}  // namespace
