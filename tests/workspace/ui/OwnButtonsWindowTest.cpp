// The child's own buttons through the real window: lines selected in the panel made into a
// button with the dialog, the button pressed at another place drawing there what the same presses
// draw by hand, one line for undo, and the notebook modified by a new button.
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "workspace/program/PageRecord.h"
#include "workspace/program/ProgramTexts.h"
#include "workspace/ui/OwnButtonDlg.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

class OwnButtonsWindowTest : public FreshNotebooksTest {
protected:
    const TPageRecord& shown() const { return form->Workspace().Notebook().Shown(); }
    std::vector<uint8_t> pixels() const
    {
        const auto all = form->Workspace().Sheet().AllPixels();
        return {all.begin(), all.end()};
    }
    void selectLines(int first, int count) const
    {
        QListView* lines = form->Components().Controls.ProgramPanel->Lines;
        const QAbstractItemModel* model = lines->model();
        lines->selectionModel()->select(
            QItemSelection(model->index(first, 0), model->index(first + count - 1, 0)),
            QItemSelectionModel::ClearAndSelect);
    }
    // The house: a square and a roof on it.
    std::vector<std::function<void()>> house()
    {
        TMainControls& c = form->Components().Controls;
        return {
            [&c] { c.SquareTrack->setValue(40), c.SquareBtn->click(); },
            [&c] { c.ForwardTrack->setValue(40), c.ForwardBtn->click(); },
            [&c] { c.RightTrack->setValue(30), c.RightBtn->click(); },
            [&c] { c.ForwardBtn->click(); },
            [&c] { c.RightTrack->setValue(90), c.RightBtn->click(); },
            [&c] { c.RightTrack->setValue(30), c.RightBtn->click(); },
            [&c] { c.ForwardBtn->click(); },
        };
    }
    // The dialog answered with `name` and picture `picture`.
    void answerDialog(const QString& name, int picture)
    {
        whenModal([name, picture](QWidget* modal) {
            auto* dialog = as<TOwnButtonDlg>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->ButtonName->setText(name);
            dialog->Pictures[static_cast<size_t>(picture)]->click();
            dialog->OkBtn->click();
        });
    }
};

TEST_F(OwnButtonsWindowTest, AButtonPressedElsewhereDrawsTheHouseThereAsPressesByHandDo)
{
    TMainControls& c = form->Components().Controls;
    std::vector<std::function<void()>> all = house();
    const int houseLines = static_cast<int>(all.size());
    std::vector<uint8_t> before, byButton;
    TurtleState turtleBefore, turtleByButton;
    all.push_back([&] {
        form->Parts().Program.Toggle();
        ASSERT_EQ(shown().Count(), houseLines);
        EXPECT_FALSE(c.OwnButtonsRow->MakeBtn->isEnabled()) << "no lines selected";
        const int emptyRow = c.OwnButtonsRow->height();
        selectLines(0, houseLines);
        EXPECT_TRUE(c.OwnButtonsRow->MakeBtn->isEnabled());
        answerDialog(QString::fromUtf8("Domek"), 2);
        c.OwnButtonsRow->MakeBtn->click();
        ASSERT_EQ(form->Workspace().Flow().Buttons().Buttons().size(), 1u);
        ASSERT_EQ(c.OwnButtonsRow->Buttons.size(), 1u);
        EXPECT_EQ(c.OwnButtonsRow->Buttons[0]->text(), QString::fromUtf8("Domek"));
        EXPECT_TRUE(form->Workspace().Flow().Modified()) << "a new button is a change to the notebook";
        EXPECT_EQ(shown().Count(), houseLines) << "making a button is no line";
        // The row grows by a row of buttons, the program's lines above it keep the rest.
        EXPECT_GT(c.OwnButtonsRow->height(), emptyRow);
        EXPECT_EQ(c.OwnButtonsRow->geometry().top(), c.ProgramPanel->geometry().bottom() + 1);
        EXPECT_EQ(
            c.ProgramPanel->height() + c.OwnButtonsRow->height(), c.ProgramPanel->parentWidget()->height());
    });
    // Somewhere else, the pen lifted on the way.
    all.push_back([&] { c.PenBtn->click(); });
    all.push_back([&] { c.LeftTrack->setValue(90), c.LeftBtn->click(); });
    all.push_back([&] { c.ForwardTrack->setValue(90), c.ForwardBtn->click(); });
    all.push_back([&] { c.PenBtn->click(); });
    all.push_back([&] {
        before = pixels();
        turtleBefore = form->Workspace().Turtle();
        c.OwnButtonsRow->Buttons[0]->click();
        EXPECT_EQ(form->Workspace().Life().State(), TWindowLife::TState::ButtonLine)
            << "the first line walks";
        EXPECT_TRUE(form->Components().Controls.OwnButtonsRow->Buttons[0]->isVisible());
    });
    all.push_back([&] {
        const TAction& line = shown().Program().Actions.back();
        EXPECT_EQ(line.Kind, TActionKind::OwnButton);
        EXPECT_EQ(TProgramTexts::Line(line), QString::fromUtf8("Domek"));
        byButton = pixels();
        turtleByButton = form->Workspace().Turtle();
        const TPageRecord replayed(shown().Program(), form->Workspace().Sheet());
        EXPECT_TRUE(std::ranges::equal(replayed.Sheet().AllPixels(), form->Workspace().Sheet().AllPixels()));
        EXPECT_NE(byButton, before);
        // The button's line opened, as the child sees it.
        TProgramPanel& panel = *c.ProgramPanel;
        const int buttonRow = panel.Lines->model()->rowCount() - 1;
        panel.ToggleRepeat(buttonRow);
        panel.Lines->scrollTo(
            panel.Lines->model()->index(buttonRow - 2, 0), QAbstractItemView::PositionAtTop);
        QApplication::processEvents();
        EXPECT_TRUE(seen().save(testOutputPath("own-buttons.png")));
        panel.ToggleRepeat(buttonRow);
        // Undo takes the whole button back in one step.
        form->UndoBtnClick();
        EXPECT_EQ(pixels(), before);
        EXPECT_EQ(form->Workspace().Turtle(), turtleBefore);
    });
    for (auto& press : house())
        all.push_back(press);
    all.push_back([&] {
        EXPECT_EQ(pixels(), byButton) << "the house by hand from the same place";
        EXPECT_EQ(form->Workspace().Turtle(), turtleByButton);
    });
    scriptAtRest(all);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
}

// Lines selected with Shift for a button leave the page where it was, so the next press drops
// nothing; a press that does drop lines taken back (an own button, or "T" typed by mistake,
// which wipes the sheet) is taken back whole by Ctrl+Z, the dropped lines there to redo.
TEST_F(OwnButtonsWindowTest, SelectingLinesKeepsThePageAndCtrlZTakesBackAPressThatDroppedLines)
{
    TMainControls& c = form->Components().Controls;
    QListView* lines = c.ProgramPanel->Lines;
    const auto rowClick = [lines](int row, Qt::KeyboardModifiers held = {}) {
        const QRect at = lines->visualRect(lines->model()->index(row, 0));
        QTest::mouseClick(lines->viewport(), Qt::LeftButton, held, at.center());
    };
    const auto ctrl = [this](const char* key) {
        form->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
        xkey(key);
    };
    std::vector<std::function<void()>> all = house();
    const int houseLines = static_cast<int>(all.size());
    TPageProgram before;
    std::vector<uint8_t> beforePixels;
    all.push_back([&] {
        form->Parts().Program.Toggle();
        rowClick(1);
        rowClick(3, Qt::ShiftModifier);
        const auto selected = c.ProgramPanel->SelectedLines();
        ASSERT_TRUE(selected);
        EXPECT_EQ(selected->first, lines->model()->index(1, 0).data(TProgramPanel::kFirstRole).toInt());
        EXPECT_EQ(shown().Cursor(), houseLines) << "selecting moved the page in time";
        answerDialog(QString::fromUtf8("Kawałek"), 1);
        c.OwnButtonsRow->MakeBtn->click();
        ASSERT_EQ(c.OwnButtonsRow->Buttons.size(), 1u);
        c.ForwardBtn->click();
    });
    const std::function<void()> presses[] = {
        [&] { c.OwnButtonsRow->Buttons[0]->click(); },
        [&] {
            form->activateWindow();
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
            xkey("t");
        },
    };
    for (const auto& press : presses) {
        all.push_back([&] {
            EXPECT_EQ(shown().Count(), houseLines + 1) << "nothing dropped";
            rowClick(2);  // back in time
            before = shown().Program();
            beforePixels = pixels();
            ASSERT_LT(before.Cursor, before.Actions.size());
            press();
        });
        all.push_back([&] {
            ASSERT_EQ(shown().Count(), before.Cursor + 1) << "the press dropped the lines after it";
            ctrl("ctrl+z");
            ASSERT_TRUE(waitFor([&] { return shown().Program() == before; }));
            EXPECT_EQ(pixels(), beforePixels);
            EXPECT_TRUE(c.RedoMenu->isEnabled());
            ctrl("ctrl+y");
            ASSERT_TRUE(waitFor([&] { return shown().Count() == before.Cursor + 1; }));
            ctrl("ctrl+z");
            ASSERT_TRUE(waitFor([&] { return shown().Program() == before; }));
            rowClick(lines->model()->rowCount() - 1);  // every line in force again
        });
    }
    scriptAtRest(all);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
}

TEST_F(OwnButtonsWindowTest, ButtonLinesPlayedAgainWalkEachLineAsThePressDid)
{
    TMainControls& c = form->Components().Controls;
    TProgramPanel& panel = *c.ProgramPanel;
    std::vector<uint8_t> blank, drawn;
    TurtleState drawnTurtle;
    std::vector<std::function<void()>> all = house();
    const int houseLines = static_cast<int>(all.size());
    all.push_back([&] {
        form->Parts().Program.Toggle();
        selectLines(0, houseLines);
        answerDialog(QString::fromUtf8("Domek"), 2);
        c.OwnButtonsRow->MakeBtn->click();
        c.NewPageBtn->click();
    });
    all.push_back([&] {
        blank = pixels();
        ASSERT_EQ(shown().Count(), 0);
        c.OwnButtonsRow->Buttons[0]->click();  // a new page's one line, the button's
    });
    all.push_back([&] {
        ASSERT_EQ(shown().Count(), 1);
        drawn = pixels();
        drawnTurtle = form->Workspace().Turtle();
    });
    // "Odtwórz" at the turtle's own speed, then "Krok" from the start: each walks the button's
    // lines one after another from the blank page, frame by frame as the press did, and ends on
    // the page the press made. (The next line starts in the frame the last one ended, so the
    // walks are counted as frames of a house partly drawn.)
    const struct {
        const char* name;
        std::function<void()> start;
        TWindowLife::TState walking;
    } plays[] = {
        {"Odtwórz", [&] { panel.PlayBtn->click(); }, TWindowLife::TState::PlayingLine},
        {"Krok", [&] { form->UndoBtnClick(), panel.StepBtn->click(); }, TWindowLife::TState::Stepping},
    };
    int playing = -1;
    int partly = 0;
    for (int i = 0; i < 2; ++i) {
        all.push_back([&, i] {
            playing = i;
            partly = 0;
            plays[i].start();
        });
        all.push_back([&, i] {
            SCOPED_TRACE(plays[i].name);
            EXPECT_GT(partly, 10 * houseLines) << "the house grew line by line";
            EXPECT_EQ(pixels(), drawn);
            EXPECT_EQ(form->Workspace().Turtle(), drawnTurtle);
        });
    }
    scriptAtRest(all, [&](int) {
        if (playing >= 0 && form->Workspace().Life().State() == plays[playing].walking) {
            EXPECT_EQ(shown().Cursor(), 1) << "the button's line is the one in force";
            const std::vector<uint8_t> now = pixels();
            partly += now != blank && now != drawn;
        }
    });
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
}

TEST_F(OwnButtonsWindowTest, ARefusedNameKeepsTheDialogAndRemovingAsksFirst)
{
    TMainControls& c = form->Components().Controls;
    scriptAtRest({
        [&] { c.ForwardBtn->click(); },
        [&] {
            form->Parts().Program.Toggle();
            selectLines(0, 1);
            // "a b" breaks the name rule: a box, the dialog stays; then a good name.
            whenModal([this](QWidget* modal) {
                auto* dialog = as<TOwnButtonDlg>(modal);
                dialog->ButtonName->setText("a b");
                dialog->OkBtn->click();
                EXPECT_TRUE(dialog->isVisible());
                dialog->ButtonName->setText("krok");
                dialog->OkBtn->click();
            });
            c.OwnButtonsRow->MakeBtn->click();
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, TOwnButtons::kRuleText);
            ASSERT_EQ(form->Workspace().Flow().Buttons().Buttons().size(), 1u);
            whenModal([](QWidget* modal) {
                auto* dialog = as<TOwnButtonDlg>(modal);
                EXPECT_EQ(dialog->ButtonName->text(), "krok");
                EXPECT_FALSE(dialog->Pictures[0]->isVisible()) << "a new name keeps the picture";
                dialog->ButtonName->setText("skok");
                dialog->OkBtn->click();
            });
            form->Parts().OwnButtons.Rename(0);
            EXPECT_EQ(c.OwnButtonsRow->Buttons[0]->text(), "skok");
            // The box answers No: the button stays.
            form->Parts().OwnButtons.Remove(0);
            EXPECT_EQ(boxes.size(), 2u);
            EXPECT_EQ(form->Workspace().Flow().Buttons().Buttons().size(), 1u);
        },
    });
}

}  // namespace
