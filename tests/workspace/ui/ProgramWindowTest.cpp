// The page's program through the real window: every press a line with its words, played again
// at once or a line at a time, a line clicked to go back in time, and a press there dropping the
// lines after it; and whatever the frames, the page is what its program makes.
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "workspace/program/PageRecord.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/LineEditDlg.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <numbers>
#include <random>

namespace {

class ProgramWindowTest : public FreshNotebooksTest {
protected:
    TProgramPanel& panel() const { return *form->Components().Controls.ProgramPanel; }
    const TPageRecord& shown() const { return form->Workspace().Notebook().Shown(); }

    // The page as the window shows it equals what its program makes from the page's start.
    void expectReplayed(const char* when) const
    {
        const TPageRecord replayed(shown().Program(), form->Workspace().Sheet());
        EXPECT_EQ(replayed.Turtle(), form->Workspace().Turtle()) << when;
        EXPECT_TRUE(std::ranges::equal(replayed.Sheet().AllPixels(), form->Workspace().Sheet().AllPixels()))
            << when;
    }
    std::vector<uint8_t> pixels() const
    {
        const auto all = form->Workspace().Sheet().AllPixels();
        return {all.begin(), all.end()};
    }
    void clickLine(int row) const
    {
        QListView* lines = panel().Lines;
        const QRect at = lines->visualRect(lines->model()->index(row, 0));
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, at.center());
    }
    // A strip cell clicked as the window's filter sees it: the cursor over it, the button let go.
    void stripClick(QWidget* strip, QPoint at) const
    {
        QCursor::setPos(strip->mapToGlobal(at));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, at);
    }
};

// The speed of playing is the child's choice from one start to the next.
TEST_F(ProgramWindowTest, TheReplaySpeedIsKeptForTheNextStart)
{
    const int first = panel().SpeedTrack->value();
    panel().SpeedTrack->setValue(3);
    form.reset();
    form = std::make_unique<TMainForm>();
    EXPECT_EQ(panel().SpeedTrack->value(), 3);
    EXPECT_EQ(panel().Speed(), 4.0);
    panel().SpeedTrack->setValue(first);  // as the next test expects the window to start
}

TEST_F(ProgramWindowTest, PressesAreLinesThatPlayAgainStepAndGoBackInTime)
{
    TMainControls& c = form->Components().Controls;
    const auto press = [](QToolButton* button) { return [button] { button->click(); }; };
    // Twenty mixed presses: the six commands at several sizes, pen, colours, widths, fill.
    const std::vector<std::function<void()>> presses = {
        press(c.FillBtn),  // the blank sheet in the pen's blue
        press(c.ForwardBtn),
        press(c.RightBtn),
        [&] { c.ForwardTrack->setValue(40), c.ForwardBtn->click(); },
        press(c.PenBtn),
        press(c.ForwardBtn),
        press(c.PenBtn),
        [&] { c.LeftTrack->setValue(45), c.LeftBtn->click(); },
        press(c.CircleBtn),
        [&] { stripClick(c.ColorImage, QPoint(40, 6)); },
        [&] { c.SquareTrack->setValue(30), c.SquareBtn->click(); },
        [&] { stripClick(c.WidthImage, QPoint(88, 12)); },
        press(c.BackwardBtn),
        press(c.HomeBtn),
        [&] { c.RightTrack->setValue(30), c.RightBtn->click(); },
        press(c.ShowBtn),
        [&] { c.CircleTrack->setValue(20), c.CircleBtn->click(); },
        press(c.ShowBtn),
        [&] { stripClick(c.ColorImage, QPoint(8, 18)); },
        press(c.SquareBtn),
    };
    std::vector<std::function<void()>> steps = presses;
    std::vector<uint8_t> drawn;
    TurtleState drawnTurtle, afterThree;
    steps.push_back([&] {
        ASSERT_EQ(shown().Count(), 20) << TProgramTexts::ProgramText(shown().Program().Actions).toStdString();
        const QAbstractItemModel& lines = *panel().Lines->model();
        ASSERT_EQ(lines.rowCount(), 20);
        const std::vector<QString> words = {"Wypełnij", "Naprzód 100", "W prawo 90", "Naprzód 40",
            "Pisak w górę", "Naprzód 40", "Pisak w dół", "W lewo 45", "Okrąg 50"};
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(TProgramTexts::Line(shown().Program().Actions[i]), words[i]);
            EXPECT_TRUE(lines.index(static_cast<int>(i), 0).data().toString().contains(words[i])) << i;
        }
        expectReplayed("after twenty presses");
        drawn = pixels();
        drawnTurtle = form->Workspace().Turtle();
        // "Odtwórz" at once: the same page.
        panel().SpeedTrack->setValue(panel().SpeedTrack->maximum());
        panel().PlayBtn->click();
    });
    steps.push_back([&] {
        EXPECT_EQ(pixels(), drawn) << "played again at once";
        EXPECT_EQ(form->Workspace().Turtle(), drawnTurtle);
        // From the start, three steps at the turtle's own speed.
        clickLine(0);
        panel().SpeedTrack->setValue(1);
        EXPECT_EQ(shown().Cursor(), 1);
        form->UndoBtnClick();
        EXPECT_EQ(shown().Cursor(), 0);
        panel().StepBtn->click();
    });
    steps.push_back([&] { panel().StepBtn->click(); });
    steps.push_back([&] { panel().StepBtn->click(); });
    steps.push_back([&] {
        EXPECT_EQ(shown().Cursor(), 3);
        afterThree = form->Workspace().Turtle();
        EXPECT_EQ(afterThree.X, 0.0) << "Wypełnij, Naprzód 100, W prawo 90";
        EXPECT_DOUBLE_EQ(afterThree.Heading, std::numbers::pi / 2);
        EXPECT_EQ(afterThree.Y, 100.0);
        expectReplayed("after three steps");
        // Line five: the page after it, the rest grey and still there.
        clickLine(4);
        EXPECT_EQ(shown().Cursor(), 5);
        EXPECT_EQ(shown().Count(), 20);
        expectReplayed("after line five");
        c.ForwardBtn->click();  // drops the fifteen lines after line five
    });
    steps.push_back([&] {
        EXPECT_EQ(shown().Count(), 6);
        EXPECT_EQ(shown().Cursor(), 6);
        EXPECT_EQ(panel().Lines->model()->rowCount(), 6);
        expectReplayed("a press after line five");
    });
    script(steps);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
}

// The square of eight presses is one "Powtórz" row; 100 changed to 60 in it draws the square
// smaller, as pressing it with 60 does, and undo brings the big one back.
TEST_F(ProgramWindowTest, ARepeatEditedChangesEverySideAsPressingItWould)
{
    TMainControls& c = form->Components().Controls;
    const auto eightPresses = [&](std::vector<std::function<void()>>& steps) {
        for (int k = 0; k < 4; ++k) {
            steps.push_back([&] { c.ForwardBtn->click(); });
            steps.push_back([&] { c.RightBtn->click(); });
        }
    };
    const auto screen = [](const char* name) {
        // The list lays its rows out and paints them a few events later.
        QTest::qWait(200);
        EXPECT_TRUE(QApplication::primaryScreen()->grabWindow(0).save(testOutputPath(name)));
    };
    std::vector<uint8_t> big, small;
    TurtleState bigTurtle, smallTurtle;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] {
        form->Parts().Program.Toggle();
        if (!panel().isVisible())
            form->Parts().Program.Toggle();
    });
    eightPresses(steps);
    steps.push_back([&] {
        const QAbstractItemModel& rows = *panel().Lines->model();
        ASSERT_EQ(rows.rowCount(), 1);
        EXPECT_EQ(
            rows.index(0, 0).data().toString(), QString::fromUtf8("Powtórz 4 × [Naprzód 100, W prawo 90]"));
        EXPECT_FALSE(rows.index(0, 0).data(TProgramPanel::kRunningRole).toBool()) << "the turtle stands";
        big = pixels();
        bigTurtle = form->Workspace().Turtle();
        screen("program-repeat.png");
        panel().ToggleRepeat(0);
        EXPECT_EQ(rows.rowCount(), 9);
        screen("program-repeat-open.png");
        panel().ToggleRepeat(0);

        // A double click on its number: one slider per line of the body, and a word that every
        // side changes.
        bool edited = false;
        whenModal([&](QWidget* modal) {
            TLineEditDlg* dialog = as<TLineEditDlg>(modal);
            ASSERT_NE(dialog, nullptr);
            ASSERT_EQ(dialog->Boxes.size(), 2u);
            EXPECT_EQ(dialog->Boxes[0]->value(), 100);
            EXPECT_EQ(dialog->Boxes[0]->maximum(), 100);
            EXPECT_EQ(dialog->Boxes[1]->value(), 90);
            ASSERT_NE(dialog->Sentence, nullptr);
            EXPECT_EQ(dialog->Sentence->text(), QString::fromUtf8("Zmienisz wszystkie 4 powtórzenia."));
            dialog->Boxes[0]->setValue(60);
            EXPECT_EQ(dialog->Tracks[0]->value(), 60);
            screen("program-edit.png");
            dialog->OkBtn->click();
            edited = true;
        });
        QListView* lines = panel().Lines;
        const QRect row = lines->visualRect(lines->model()->index(0, 0));
        const QPoint number(row.left() + 15, row.center().y());
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, {}, number);
        QTest::mouseDClick(lines->viewport(), Qt::LeftButton, {}, number);
        QTest::mouseRelease(lines->viewport(), Qt::LeftButton, {}, number);
        ASSERT_TRUE(waitFor([&] { return edited; }));

        EXPECT_EQ(
            rows.index(0, 0).data().toString(), QString::fromUtf8("Powtórz 4 × [Naprzód 60, W prawo 90]"));
        expectReplayed("after the edit");
        small = pixels();
        smallTurtle = form->Workspace().Turtle();
        EXPECT_NE(small, big);
        EXPECT_TRUE(c.UndoMenu->isEnabled());
        form->UndoBtnClick();
        EXPECT_EQ(pixels(), big) << "undo takes the whole edit back";
        EXPECT_EQ(form->Workspace().Turtle(), bigTurtle);
        for (int i = 0; i < 8; ++i)
            form->UndoBtnClick();
        EXPECT_EQ(shown().Cursor(), 0);
        c.ForwardTrack->setValue(60);
    });
    eightPresses(steps);
    steps.push_back([&] {
        EXPECT_EQ(shown().Count(), 8);
        EXPECT_EQ(pixels(), small) << "the edited square is the square pressed with 60";
        EXPECT_EQ(form->Workspace().Turtle(), smallTurtle);
        form->Parts().Program.Toggle();  // hidden again, as the next test expects the window to start
    });
    script(steps);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
}

// Random presses in frames of random length: the page always equals its program replayed.
TEST_F(ProgramWindowTest, WhateverTheFramesThePageIsWhatItsProgramMakes)
{
    TMainControls& c = form->Components().Controls;
    std::mt19937 random(19);
    const std::vector<QToolButton*> buttons = {c.ForwardBtn, c.BackwardBtn, c.RightBtn, c.LeftBtn,
        c.CircleBtn, c.SquareBtn, c.PenBtn, c.FillBtn, c.HomeBtn, c.ForwardBtn, c.RightBtn};
    const std::vector<QSlider*> tracks
        = {c.ForwardTrack, c.BackwardTrack, c.RightTrack, c.LeftTrack, c.CircleTrack, c.SquareTrack};
    std::vector<std::function<void()>> steps;
    for (int i = 0; i < 40; ++i) {
        steps.push_back([&] {
            QSlider* track = tracks[random() % tracks.size()];
            track->setValue(static_cast<int>(random() % (track->maximum() + 1)));
            if (random() % 4 == 0)
                stripClick(c.ColorImage, QPoint(static_cast<int>(random() % 128), random() % 2 ? 6 : 18));
            buttons[random() % buttons.size()]->click();
        });
    }
    steps.push_back([&] {
        EXPECT_GT(shown().Count(), 30);
        expectReplayed("after forty random presses");
    });
    // Frames from a millisecond to a second, as a busy or idle machine gives them.
    script(steps, [&](int) { clock.stepOnEachRead(static_cast<int64_t>(500 + random() % 500'000)); });
}

}  // namespace
