// The page's program through the real window: every press a line with its words, played again
// at once or a line at a time, a line clicked to go back in time, and a press there dropping the
// lines after it; and whatever the frames, the page is what its program makes.
#include "WorkspaceWindow.h"

#include "workspace/program/PageRecord.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>
#include <QSlider>
#include <QTest>

#include <algorithm>
#include <numbers>
#include <random>

namespace {

class ProgramWindowTest : public FreshNotebooksTest {
protected:
    TProgramPanel& panel() const { return *form->Controls.ProgramPanel; }
    const TPageRecord& shown() const { return form->Program().Shown(); }

    // The page as the window shows it equals what its program makes from the page's start.
    void expectReplayed(const char* when) const
    {
        const TPageRecord replayed(shown().Program(), form->Sheet());
        EXPECT_EQ(replayed.Turtle(), form->Turtle()) << when;
        EXPECT_TRUE(std::ranges::equal(replayed.Sheet().AllPixels(), form->Sheet().AllPixels())) << when;
    }
    std::vector<uint8_t> pixels() const
    {
        const auto all = form->Sheet().AllPixels();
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

TEST_F(ProgramWindowTest, PressesAreLinesThatPlayAgainStepAndGoBackInTime)
{
    TMainControls& c = form->Controls;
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
        drawnTurtle = form->Turtle();
        // "Odtwórz" at once: the same page.
        panel().SpeedTrack->setValue(panel().SpeedTrack->maximum());
        panel().PlayBtn->click();
    });
    steps.push_back([&] {
        EXPECT_EQ(pixels(), drawn) << "played again at once";
        EXPECT_EQ(form->Turtle(), drawnTurtle);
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
        afterThree = form->Turtle();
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

// Random presses in frames of random length: the page always equals its program replayed.
TEST_F(ProgramWindowTest, WhateverTheFramesThePageIsWhatItsProgramMakes)
{
    TMainControls& c = form->Controls;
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
