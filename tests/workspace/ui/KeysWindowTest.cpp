// The workspace window from the keyboard alone: the key table as a table, each of its keys
// pressed in the real window doing what its row says, and the program's lines and the child's own
// buttons, which Tab reaches.
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "workspace/controls/ControlTable.h"
#include "workspace/controls/KeyTable.h"
#include "workspace/helpwindow/HelpWindow.h"
#include "workspace/program/PageRecord.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/ui/LineEditDlg.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <map>
#include <set>

namespace {

QKeySequence sequence(const TKeyEntry& key)
{
    return QKeySequence(QString::fromLatin1(key.Key), QKeySequence::PortableText);
}

TEST(KeyTableTest, EachKeyIsOneOfItsOwnAndNamesAnActionThatExists)
{
    // Keys the menus, Qt's focus and buttons, and the big view already use.
    std::set<QString> taken{"Tab", "Shift+Tab", "Space", "Return", "Enter", "Esc", "F11"};
    for (const TMenuEntry& menu : TControlTable::Menus())
        for (const TControlEntry& item : menu.Items)
            if (*item.Shortcut)
                taken.insert(QString::fromLatin1(item.Shortcut));
    std::set<TCommand> commands;
    std::set<TCameraStep> cameraSteps;
    for (const TKeyEntry& key : TKeyTable::Keys()) {
        SCOPED_TRACE(key.Key);
        const QKeySequence keys = sequence(key);
        ASSERT_EQ(keys.count(), 1) << "one key, perhaps with Shift or Ctrl";
        EXPECT_TRUE(taken.insert(keys.toString(QKeySequence::PortableText)).second) << "already taken";
        EXPECT_FALSE(QString::fromUtf8(key.What).isEmpty());
        if (key.Button) {
            EXPECT_NO_THROW(TControlTable::Entry(*key.Button));
        }
        EXPECT_EQ(
            key.Action == TKeyAction::Press || key.Action == TKeyAction::Command, key.Button.has_value());
        EXPECT_EQ(key.Action == TKeyAction::Command, key.Command.has_value());
        EXPECT_EQ(key.Action == TKeyAction::Camera, key.Camera.has_value());
        if (key.Command) {
            EXPECT_EQ(key.Button, CommandEntry(*key.Command).Button);
            commands.insert(*key.Command);
        }
        if (key.Camera)
            cameraSteps.insert(*key.Camera);
    }
    EXPECT_EQ(commands.size(), kCommandTable.size()) << "each command has its key";
    EXPECT_EQ(cameraSteps.size(), 6u) << "each way of the camera has its key";
    EXPECT_EQ(TKeyTable::KeyOf(Control::ForwardBtn)->Key, std::string("Up"));
    EXPECT_EQ(TKeyTable::KeyOf(Control::ShapeBtn), nullptr);
}

TEST(KeyTableTest, CapsAndHintsNameTheKeysAsTheKeyboardShowsThem)
{
    const TKeyEntry up{"Up", TKeyAction::Command, ""}, plus{"+", TKeyAction::Larger, ""},
        shiftB{"Shift+B", TKeyAction::PreviousColor, ""}, page{"PgDown", TKeyAction::Press, ""};
    EXPECT_EQ(TKeyTable::Caps(up), QStringList{"↑"});
    EXPECT_EQ(TKeyTable::Caps(plus), QStringList{"+"});
    EXPECT_EQ(TKeyTable::Caps(shiftB), (QStringList{"Shift", "B"}));
    EXPECT_EQ(TKeyTable::Caps(page), QStringList{"PgDn"});
    EXPECT_EQ(TKeyTable::HintWithKey("Naprzód", up), "Naprzód (klawisz: ↑)");
    EXPECT_EQ(TKeyTable::HintWithKey("Kolor", shiftB), "Kolor (klawisz: Shift+B)");
}

TEST(KeyTableTest, SizesGoTickByTickColoursRoundAndWidthsStopAtTheEnds)
{
    const TCommandEntry& forward = CommandEntry(TCommand::Forward);  // 0-100, ticks of 10
    const TCommandEntry& right = CommandEntry(TCommand::Right);  // 0-90, ticks of 15
    const struct {
        const TCommandEntry& command;
        int value;
        bool larger;
        int resized;
    } sizes[] = {
        {forward, 50, true, 60},
        {forward, 50, false, 40},
        {forward, 47, true, 50},  // off a tick: to the next one, not by a tick
        {forward, 47, false, 40},
        {forward, 100, true, 100},
        {forward, 0, false, 0},
        {forward, 95, true, 100},
        {right, 90, false, 75},
        {right, 30, true, 45},
        {right, 80, true, 90},
    };
    for (const auto& c : sizes)
        EXPECT_EQ(TKeyTable::Resized(c.command, c.value, c.larger), c.resized)
            << c.command.Word << " " << c.value << (c.larger ? " +" : " -");
    EXPECT_EQ(TKeyTable::SteppedColor(0, 1), 1);
    EXPECT_EQ(TKeyTable::SteppedColor(15, 1), 0);
    EXPECT_EQ(TKeyTable::SteppedColor(0, -1), 15);
    EXPECT_EQ(TKeyTable::SteppedWidth(2, 1), 3);
    EXPECT_EQ(TKeyTable::SteppedWidth(8, 1), 8);
    EXPECT_EQ(TKeyTable::SteppedWidth(1, -1), 1);
}

class KeysWindowTest : public FreshNotebooksTest {
protected:
    // A key pressed as the keyboard presses it: to the widget with the focus.
    void press(const TKeyEntry& key)
    {
        const QKeyCombination combination = sequence(key)[0];
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(to, combination.key(), combination.keyboardModifiers());
    }
    core::Matrix camera() const { return form->Components().DXScene.Camera->Frame()->worldTransform(); }
    double cameraDistance() const
    {
        const TurtleState& t = form->Workspace().Turtle();
        return core::length(camera().origin() - core::Vector{10.0f * float(t.X), 0.0f, 10.0f * float(t.Y)});
    }
    int colorNumber() const
    {
        return TSheetPalette::ColorIndexToNumber(form->Workspace().Turtle().ColorIndex);
    }
    int backgroundNumber() const
    {
        return TSheetPalette::ColorIndexToNumber(form->Workspace().Turtle().BackgroundIndex);
    }
    const TPageRecord& shown() const { return form->Workspace().Notebook().Shown(); }
};

TEST_F(KeysWindowTest, EveryKeyDoesWhatItsRowSays)
{
    struct Before {
        TurtleState turtle;
        int lines = 0, page = 0;
        std::map<TCommand, int> sliders;
        core::Matrix camera;
        double distance = 0;
    };
    Before before;
    std::vector<std::function<void()>> steps{
        [&] {
            form->activateWindow();
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
            EXPECT_EQ(QApplication::focusWidget(), form->Components().Controls.ForwardBtn)
                << "the walk starts at Naprzód";
            // Two pages, the second with a line to play and a drawing to fill, clear and leave.
            form->Components().Controls.NewPageBtn->click();
        },
        [&] { form->Components().Controls.ForwardBtn->click(); },
    };
    for (const TKeyEntry& key : TKeyTable::Keys()) {
        steps.push_back([&] {
            SCOPED_TRACE(key.Key);
            if (key.Button == Control::StepBtn)
                form->Components().Controls.UndoMenu->trigger();  // a line to step to, checked below
            before = {form->Workspace().Turtle(), shown().Count(), form->Workspace().Notebook().CurrentPage(),
                {}, camera(), cameraDistance()};
            for (const TCommandEntry& row : kCommandTable)
                before.sliders[row.Command] = form->Components().Controls.Command(row.Command).Track->value();
            press(key);
            if (key.Button == Control::PlayBtn) {
                EXPECT_TRUE(form->Workspace().Life().Plays());
            }
        });
        steps.push_back([] {});  // a frame to aim the camera
        steps.push_back([&] {
            SCOPED_TRACE(key.Key);
            const TurtleState& now = form->Workspace().Turtle();
            const auto lastLine = [&] { return shown().Program().Actions.at(shown().Cursor() - 1); };
            switch (key.Action) {
            case TKeyAction::Command: {
                const TCommandControls controls = form->Components().Controls.Command(*key.Command);
                ASSERT_EQ(shown().Count(), before.lines + 1);
                EXPECT_EQ(lastLine().Kind, TAction::KindOf(*key.Command));
                EXPECT_EQ(lastLine().Value, controls.Track->value());
                EXPECT_EQ(QApplication::focusWidget(), controls.Button);
                break;
            }
            case TKeyAction::Larger:
            case TKeyAction::Smaller: {
                // The last command key was "Kwadrat"'s, and its button has the focus.
                const TCommandEntry& square = CommandEntry(TCommand::Square);
                EXPECT_EQ(form->Components().Controls.SquareTrack->value(),
                    TKeyTable::Resized(
                        square, before.sliders[TCommand::Square], key.Action == TKeyAction::Larger));
                break;
            }
            case TKeyAction::Press:
                switch (*key.Button) {
                case Control::PenBtn:
                    EXPECT_NE(now.PenDown, before.turtle.PenDown);
                    break;
                case Control::ShowBtn:
                    EXPECT_NE(now.Hidden, before.turtle.Hidden);
                    break;
                case Control::FillBtn:
                case Control::ClearBtn:
                case Control::HomeBtn: {
                    const TActionKind kind = *key.Button == Control::FillBtn
                        ? TActionKind::Fill
                        : (*key.Button == Control::ClearBtn ? TActionKind::Clear : TActionKind::Home);
                    ASSERT_EQ(shown().Count(), before.lines + 1);
                    EXPECT_EQ(lastLine().Kind, kind);
                    break;
                }
                case Control::PrevPageBtn:
                    EXPECT_EQ(form->Workspace().Notebook().CurrentPage(), before.page - 1);
                    break;
                case Control::NextPageBtn:
                    EXPECT_EQ(form->Workspace().Notebook().CurrentPage(), before.page + 1);
                    break;
                case Control::PlayBtn:
                case Control::StepBtn:
                    EXPECT_EQ(shown().Cursor(), shown().Count()) << "played to the end";
                    break;
                case Control::HelpBtn:
                    // The help takes the keyboard; the keys after it are the window's again.
                    EXPECT_TRUE(form->Components().HelpWindow->isVisible());
                    form->Components().HelpWindow->close();
                    form->activateWindow();
                    ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
                    break;
                default:
                    ADD_FAILURE() << "a button the test does not know";
                }
                break;
            case TKeyAction::NextColor:
            case TKeyAction::PreviousColor:
                EXPECT_EQ(colorNumber(),
                    TKeyTable::SteppedColor(TSheetPalette::ColorIndexToNumber(before.turtle.ColorIndex),
                        key.Action == TKeyAction::NextColor ? 1 : -1));
                break;
            case TKeyAction::NextBackground:
            case TKeyAction::PreviousBackground:
                EXPECT_EQ(backgroundNumber(),
                    TKeyTable::SteppedColor(TSheetPalette::ColorIndexToNumber(before.turtle.BackgroundIndex),
                        key.Action == TKeyAction::NextBackground ? 1 : -1));
                break;
            case TKeyAction::Thicker:
            case TKeyAction::Thinner:
                EXPECT_EQ(now.PenWidth,
                    TKeyTable::SteppedWidth(
                        before.turtle.PenWidth, key.Action == TKeyAction::Thicker ? 1 : -1));
                break;
            case TKeyAction::Camera: {
                const core::Vector from = before.camera.origin(), to = camera().origin();
                switch (*key.Camera) {
                case TCameraStep::TurnLeft:
                case TCameraStep::TurnRight:
                    EXPECT_NEAR(to.y, from.y, 1.0);
                    EXPECT_GT(core::length(to - from), 100.0);
                    break;
                case TCameraStep::TurnUp:
                    EXPECT_GT(to.y, from.y + 100.0);
                    break;
                case TCameraStep::TurnDown:
                    EXPECT_LT(to.y, from.y - 100.0);
                    break;
                case TCameraStep::PullIn:
                    EXPECT_LT(cameraDistance(), before.distance - 100.0);
                    break;
                case TCameraStep::PullOut:
                    EXPECT_GT(cameraDistance(), before.distance + 100.0);
                    break;
                }
                break;
            }
            }
        });
    }
    scriptAtRest(steps);
    EXPECT_TRUE(boxes.empty());
}

// Tab reaches the program's lines and the own buttons, and there the keys do what the mouse does:
// → and ← open and close a repeat, Enter edits a row, Space goes to the page after it, Shift with
// ↓ selects lines; Space presses "Zrób przycisk" and an own button, the menu key offers its menu.
TEST_F(KeysWindowTest, TabReachesTheProgramsLinesAndOwnButtonsWhereKeysDoWhatTheMouseDoes)
{
    TMainControls& c = form->Components().Controls;
    QListView* lines = c.ProgramPanel->Lines;
    const QAbstractItemModel& rows = *lines->model();
    // As the keyboard presses: to the widget with the focus, the list laid out between keys.
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers held = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), k, held);
        QApplication::processEvents();
    };
    const auto tabTo = [key](QWidget* target) {
        for (int i = 0; i < 100 && QApplication::focusWidget() != target; ++i)
            key(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };
    const auto current = [lines] { return lines->currentIndex().row(); };
    // Xvfb has no window manager to give the window back its activation after a dialog; the
    // window's focus goes back to where it was.
    const auto backFromDialog = [this] {
        form->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
    };
    std::vector<std::function<void()>> steps{[&] {
        form->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
        form->Parts().Program.Toggle();
    }};
    for (int side = 0; side < 4; ++side) {
        steps.push_back([&] { c.ForwardBtn->click(); });
        steps.push_back([&] { c.RightBtn->click(); });
    }
    steps.push_back([&] {
        ASSERT_EQ(rows.rowCount(), 1);
        QTest::mouseClick(
            lines->viewport(), Qt::LeftButton, {}, lines->visualRect(rows.index(0, 0)).center());
        EXPECT_NE(QApplication::focusWidget(), lines) << "a click leaves the arrows to the turtle";
        ASSERT_TRUE(tabTo(lines));
        ASSERT_EQ(current(), 0);

        // Enter on the closed repeat: its edit box, for every repetition.
        bool asked = false;
        whenModal([&](QWidget* modal) {
            auto* dialog = as<TLineEditDlg>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Boxes.size(), 2u);
            // The first slider has the keyboard and shows it, as the window's controls do.
            EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() == dialog->Tracks[0]; }));
            const QRect track = dialog->Tracks[0]->geometry();
            EXPECT_EQ(dialog->grab().toImage().pixelColor(track.left() - 2, track.center().y()),
                QColor(255, 111, 0));
            dialog->CancelBtn->click();
            asked = true;
        });
        key(Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return asked; }));
        EXPECT_EQ(form->Workspace().Notebook().Shown().Count(), 8) << "cancelled, nothing changed";
        backFromDialog();
        ASSERT_EQ(QApplication::focusWidget(), lines);

        key(Qt::Key_Right);
        EXPECT_EQ(rows.rowCount(), 9);
        EXPECT_EQ(current(), 0);
        key(Qt::Key_Right);
        EXPECT_EQ(rows.rowCount(), 9) << "→ on an open repeat leaves it open";
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        ASSERT_EQ(current(), 2);
        key(Qt::Key_Space);
        EXPECT_EQ(form->Workspace().Notebook().Shown().Cursor(), 2) << "the page after the second line";
        EXPECT_EQ(rows.index(current(), 0).data(TProgramPanel::kFirstRole).toInt(), 1);
        key(Qt::Key_End);
        key(Qt::Key_Space);
        EXPECT_EQ(form->Workspace().Notebook().Shown().Cursor(), 8);

        // Shift with ↓ selects the first two lines, and "Zrób przycisk" makes them a button.
        key(Qt::Key_Home);
        key(Qt::Key_Right);
        ASSERT_EQ(rows.rowCount(), 9);
        key(Qt::Key_Down);
        key(Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(c.ProgramPanel->SelectedLines(), (std::pair{0, 2}));
        QTest::qWait(200);  // the list paints its selection and the focus frame
        EXPECT_TRUE(seen().save(testOutputPath("keys-program.png")));
        ASSERT_TRUE(c.OwnButtonsRow->MakeBtn->isEnabled());
        ASSERT_TRUE(tabTo(c.OwnButtonsRow->MakeBtn));
        nameOwnButton("bok");
        key(Qt::Key_Space);
        ASSERT_TRUE(waitFor([&] { return c.OwnButtonsRow->Buttons.size() == 1; }));
        backFromDialog();
        ASSERT_TRUE(tabTo(c.OwnButtonsRow->Buttons[0]));
        key(Qt::Key_Space);
    });
    steps.push_back([&] {
        EXPECT_EQ(form->Workspace().Notebook().Shown().Count(), 9) << "Space pressed the own button";
        // The menu key, as the keyboard sends it: the button's menu, read and closed from inside
        // the menu's own loop.
        QStringList offered;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    offered << action->text();
                menu->close();
            }
        });
        poll.start(10);
        xkey("Menu");
        ASSERT_TRUE(waitFor([&] { return !offered.isEmpty(); }));
        EXPECT_EQ(offered, (QStringList{QString::fromUtf8("Zmień nazwę"), QString::fromUtf8("Usuń")}));
        form->Parts().Program.Toggle();  // hidden again, as the next test expects the window to start
    });
    scriptAtRest(steps);
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
}

// Tab into a long program: the line chosen is in sight from the first key, current, selected
// and scrolled to: the last line in force first, then each ↑ the line above it.
TEST_F(KeysWindowTest, TabIntoTheLinesChoosesALineTheChildSeesFromTheFirstKey)
{
    QListView* lines = form->Components().Controls.ProgramPanel->Lines;
    const auto key = [this](Qt::Key k, Qt::KeyboardModifiers held = {}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), k, held);
        QApplication::processEvents();
    };
    const auto expectChosen = [lines](int row) {
        const QModelIndex index = lines->model()->index(row, 0);
        EXPECT_EQ(lines->currentIndex().row(), row);
        EXPECT_TRUE(lines->selectionModel()->isSelected(index)) << row;
        EXPECT_TRUE(lines->viewport()->rect().contains(lines->visualRect(index))) << row;
    };
    scriptAtRest({
        [&] {
            form->activateWindow();
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
            form->Parts().Program.Toggle();
            // Pen colours one after another, none the same as the one before: a line each.
            for (int i = 0; i < 14; ++i)
                key(Qt::Key_B);
            for (int i = 0; i < 10; ++i)
                key(Qt::Key_B, Qt::ShiftModifier);
        },
        [&] {
            const int rows = lines->model()->rowCount();
            ASSERT_EQ(rows, 24);
            ASSERT_FALSE(lines->viewport()->rect().contains(lines->visualRect(lines->model()->index(0, 0))))
                << "the program is longer than the panel";
            for (int i = 0; i < 100 && QApplication::focusWidget() != lines; ++i)
                key(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), lines);
            expectChosen(rows - 1);
            key(Qt::Key_Up);
            expectChosen(rows - 2);
            key(Qt::Key_Up);
            expectChosen(rows - 3);
            QTest::qWait(200);  // the list paints its selection
            EXPECT_TRUE(seen().save(testOutputPath("keys-tab-chosen.png")));
            form->Parts().Program.Toggle();  // hidden again, as the next test expects the window to start
        },
    });
    EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes.front().text);
}

}  // namespace
