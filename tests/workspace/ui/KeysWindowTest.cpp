// The workspace window from the keyboard alone: the key table as a table, and each of its keys
// pressed in the real window doing what its row says.
#include "WorkspaceWindow.h"

#include "workspace/controls/ControlTable.h"
#include "workspace/controls/KeyTable.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAction>
#include <QKeySequence>
#include <QSlider>
#include <QTest>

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
    core::Matrix camera() const { return form->DXScene.Camera->Frame()->worldTransform(); }
    double cameraDistance() const
    {
        const TurtleState& t = form->Turtle();
        return core::length(camera().origin() - core::Vector{10.0f * float(t.X), 0.0f, 10.0f * float(t.Y)});
    }
    int colorNumber() const { return TSheetPalette::ColorIndexToNumber(form->Turtle().ColorIndex); }
    int backgroundNumber() const { return TSheetPalette::ColorIndexToNumber(form->Turtle().BackgroundIndex); }
    const TPageRecord& shown() const { return form->Program().Shown(); }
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
            EXPECT_EQ(QApplication::focusWidget(), form->Controls.ForwardBtn) << "the walk starts at Naprzód";
            // Two pages, the second with a line to play and a drawing to fill, clear and leave.
            form->Controls.NewPageBtn->click();
        },
        [&] { form->Controls.ForwardBtn->click(); },
    };
    for (const TKeyEntry& key : TKeyTable::Keys()) {
        steps.push_back([&] {
            SCOPED_TRACE(key.Key);
            if (key.Button == Control::StepBtn)
                form->Controls.UndoMenu->trigger();  // a line to step to, checked below
            before = {form->Turtle(), shown().Count(), form->Notebook().CurrentPage(), {}, camera(),
                cameraDistance()};
            for (const TCommandEntry& row : kCommandTable)
                before.sliders[row.Command] = form->Controls.Command(row.Command).Track->value();
            press(key);
            if (key.Button == Control::PlayBtn) {
                EXPECT_TRUE(form->Life().Plays());
            }
        });
        steps.push_back([] {});  // a frame to aim the camera
        steps.push_back([&] {
            SCOPED_TRACE(key.Key);
            const TurtleState& now = form->Turtle();
            const auto lastLine = [&] { return shown().Program().Actions.at(shown().Cursor() - 1); };
            switch (key.Action) {
            case TKeyAction::Command: {
                const TCommandControls controls = form->Controls.Command(*key.Command);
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
                EXPECT_EQ(form->Controls.SquareTrack->value(),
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
                    EXPECT_EQ(form->Notebook().CurrentPage(), before.page - 1);
                    break;
                case Control::NextPageBtn:
                    EXPECT_EQ(form->Notebook().CurrentPage(), before.page + 1);
                    break;
                case Control::PlayBtn:
                case Control::StepBtn:
                    EXPECT_EQ(shown().Cursor(), shown().Count()) << "played to the end";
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

}  // namespace
