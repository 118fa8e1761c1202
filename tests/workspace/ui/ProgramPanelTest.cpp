// The program panel on its own: its lines, the grey past the cursor, the running line, clicks,
// and a long program growing a line at a time.
#include "TestOutput.h"

#include "workspace/ui/ProgramPanel.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A house, then a bit of everything else a page's program holds.
std::vector<TAction> Varied()
{
    using enum TActionKind;
    // The tests address these 22 actions by position, so a new one belongs at the end, with the
    // row numbers and counts below kept in step. No block of them comes twice in a row, which
    // keeps the outline flat: row n of the panel is action n.
    std::vector<TAction> actions{TAction(Square, 60), TAction(Forward, 60), TAction(PenColor, 9),
        TAction(Right, 30), TAction(Forward, 60), TAction(Right, 90), TAction(Right, 30),
        TAction(Forward, 60), TAction(Pen, 0), TAction(Home), TAction(PenWidth, 4), TAction(Background, 11),
        TAction(Pen, 1), TAction(Circle, 40), TAction(Fill), TAction(Character, 2), TAction(PenDialog),
        TAction(TurtleDialog), TAction(Shown, 0), TAction(Backward, 25), TAction(Left, 45), TAction(Clear)};
    // The two dialog actions carry a whole set of values instead of one number. The indexes 16 and
    // 17 must keep pointing at PenDialog and TurtleDialog if the list above changes.
    actions[16].Pen = {.Mode = 1, .Down = 1, .Width = 3, .ColorIndex = 10};
    // The heading is held in radians, while its line shows degrees: pi / 2 is read as "kierunek
    // 90" in row 17.
    actions[17].Place = {.X = -50, .Y = 20, .Heading = std::numbers::pi / 2};
    return actions;
}

// Each test gets a new panel, empty and already on screen. The helpers read it through the list
// view's model, as a view would, so the tests depend on rows and roles and not on how the panel
// stores its outline.
class ProgramPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window's own font, which the panel inherits there.
        QFont font("DejaVu Sans");
        // A size in pixels does not follow the screen's DPI, so line wrapping and the x offsets
        // used for clicks stay comparable between machines.
        font.setPixelSize(11);
        panel.setFont(font);
        panel.resize(TProgramPanel::kWidth, 426);
        panel.show();
        // Clicks and visibility checks use the rows' on-screen rectangles, which need a window
        // that is really shown. A failed assertion here makes the framework skip the test's body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }

    QAbstractItemModel& Model() const { return *panel.Lines->model(); }
    // An invalid index yields an empty QVariant, which reads as false, 0 or an empty string. The
    // row count is therefore worth asserting first: an EXPECT_FALSE on a missing row would pass
    // for the wrong reason.
    QVariant Data(int row, int role = Qt::DisplayRole) const { return Model().index(row, 0).data(role); }
    bool InView(int row) const
    {
        // The whole row has to lie inside the viewport; a row cut by its edge counts as out of
        // view, as does an empty rectangle.
        const QRect line = panel.Lines->visualRect(Model().index(row, 0));
        return line.isValid() && panel.Lines->viewport()->rect().contains(line);
    }

    TProgramPanel panel;
};

TEST_F(ProgramPanelTest, ShowsEachLineInWordsWithTheLinesPastTheCursorGrey)
{
    const std::vector<TAction> actions = Varied();
    // The cursor is the number of actions in force, not the index of the last one: 18 leaves rows
    // 0 to 17 in force and 18 to 21 grey.
    panel.ShowProgram(actions, 18);
    ASSERT_EQ(Model().rowCount(), 22);
    const std::pair<int, const char*> words[]
        = {{0, "Kwadrat 60"}, {2, "Kolor: czerwony"}, {3, "W prawo 30"}, {8, "Pisak w górę"},
            {11, "Kolor tła: żółty"}, {16, "Pisak: usuwanie, w dół, grubość 3, jasnozielony"},
            {17, "Żółw: X -50, Y 20, kierunek 90"}, {21, "Wyczyść"}};
    for (const auto& [row, text] : words)
        EXPECT_EQ(Data(row).toString(), QString::fromUtf8(text)) << row;
    // One row from each side gives the two reference colours. The loop below then requires every
    // row to have exactly one of them, with the change at row 18.
    const QColor inForce = Data(0, Qt::ForegroundRole).value<QColor>();
    const QColor past = Data(21, Qt::ForegroundRole).value<QColor>();
    // Lightness runs from 0 to 255; a gap of more than 60 means the grey can be told apart by eye
    // and is not merely a different value.
    EXPECT_GT(past.lightness(), inForce.lightness() + 60);
    for (int row = 0; row < 22; ++row) {
        EXPECT_EQ(Data(row, TProgramPanel::kGreyRole).toBool(), row >= 18) << row;
        EXPECT_EQ(Data(row, Qt::ForegroundRole).value<QColor>(), row >= 18 ? past : inForce) << row;
    }
    // A long line wraps onto a taller line rather than losing its end.
    EXPECT_GT(Data(16, Qt::SizeHintRole).toSize().height(), Data(0, Qt::SizeHintRole).toSize().height());

    // Going forward again: the same lines, fewer grey.
    panel.ShowProgram(actions, 20);
    // Rows 19 and 20 are the two sides of the new boundary, which catches a cursor read one too
    // high or too low.
    EXPECT_FALSE(Data(19, TProgramPanel::kGreyRole).toBool());
    EXPECT_TRUE(Data(20, TProgramPanel::kGreyRole).toBool());

    // The running line is given by action index, here the same as the row, and -1 means that none
    // runs. The loop checks that exactly one row carries the mark.
    panel.SetRunning(13);
    for (int row = 0; row < 22; ++row)
        EXPECT_EQ(Data(row, TProgramPanel::kRunningRole).toBool(), row == 13) << row;
    EXPECT_TRUE(InView(13));
    panel.SetRunning(-1);
    EXPECT_FALSE(Data(13, TProgramPanel::kRunningRole).toBool());

    // Picture for a look: the running line, the lines past the cursor.
    panel.ShowProgram(actions, 18);
    panel.SetRunning(15);
    panel.SetPlaying(true);
    QApplication::processEvents();
    EXPECT_TRUE(panel.grab().save(testOutputPath("program-panel.png")));
}

TEST_F(ProgramPanelTest, ClickingALineAsksForThePageAfterIt)
{
    panel.ShowProgram(Varied(), 22);
    // With the cursor at the end, the list follows the newest line, so the first rows may lie
    // above the viewport and clicks aimed at their rectangles would miss.
    panel.Lines->scrollToTop();
    QApplication::processEvents();
    EXPECT_TRUE(panel.grab().save(testOutputPath("program-panel-start.png")));
    QSignalSpy clicked(&panel, &TProgramPanel::LineClicked);
    // The rows are taken out of order so that each signal has to come from the row clicked and not
    // from a count of clicks.
    for (int row : {4, 0, 2}) {
        const QRect line = panel.Lines->visualRect(Model().index(row, 0));
        QTest::mouseClick(panel.Lines->viewport(), Qt::LeftButton, {}, line.center());
    }
    ASSERT_EQ(clicked.count(), 3);
    // The signal carries a cursor value, one more than the row: clicking row 4 asks for the page
    // with five actions done.
    EXPECT_EQ(clicked[0][0].toInt(), 5);
    EXPECT_EQ(clicked[1][0].toInt(), 1);
    EXPECT_EQ(clicked[2][0].toInt(), 3);
    // Below the last line of a short program is no line.
    const std::vector<TAction> all = Varied();
    const std::vector<TAction> two(all.begin(), all.begin() + 2);
    // Two rows leave the lower part of the list empty, so a point just above its bottom edge hits
    // no row. The count staying at 3 shows that such a click is ignored.
    panel.ShowProgram(two, 2);
    QTest::mouseClick(panel.Lines->viewport(), Qt::LeftButton, {},
        panel.Lines->viewport()->rect().bottomLeft() + QPoint(20, -5));
    EXPECT_EQ(clicked.count(), 3);
}

TEST_F(ProgramPanelTest, ALongProgramGrowsALineAtATimeWithTheNewestInView)
{
    // The spies are attached before the first line is shown, so their counts match the loop index.
    // They watch this one model object, which has to stay the list's model for the whole test.
    QSignalSpy inserted(&Model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&Model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&Model(), &QAbstractItemModel::modelReset);
    std::vector<TAction> actions;
    for (int i = 0; i < 1000; ++i) {
        // Neighbouring lines differ, so they do not fold into a repeat and row i stays action i.
        // The pattern as a whole does return after 90 lines, and the checks below rely on such a
        // long block not being folded either.
        actions.push_back(TAction(i % 3 == 0 ? TActionKind::Forward : TActionKind::Right, i % 90));
        panel.ShowProgram(actions, static_cast<int>(actions.size()));
        ASSERT_EQ(inserted.count(), i + 1);
        // One line in, at the end.
        EXPECT_EQ(inserted.back()[1].toInt(), i);
        // The signal's arguments are parent, first row and last row; both ends equal to i mean a
        // single row was added after the others.
        EXPECT_EQ(inserted.back()[2].toInt(), i);
        // Running the event loop for every line would slow the test, so the scrolling is sampled
        // at 0, 97, 194 and so on up to 970.
        if (i % 97 == 0) {
            QApplication::processEvents();
            EXPECT_TRUE(InView(i)) << i;
        }
    }
    // Growth has to be pure insertion. A rebuild of the model would show the same words but fail
    // here, and would cost more with each line of a long program.
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    QApplication::processEvents();
    EXPECT_TRUE(InView(999));
    // 999 divides by 3, which makes it Forward, and 999 % 90 is 9.
    EXPECT_EQ(Data(999).toString(), QString::fromUtf8("Naprzód 9"));

    // Undo: only the grey changes. A command after it replaces what lay past the cursor.
    panel.ShowProgram(actions, 500);
    EXPECT_EQ(inserted.count(), 1000);
    EXPECT_TRUE(Data(500, TProgramPanel::kGreyRole).toBool());
    actions.resize(500);
    actions.push_back(TAction(TActionKind::Circle, 30));
    panel.ShowProgram(actions, 501);
    // The 500 lines in common stay untouched: one removal takes rows 500 to 999, then one
    // insertion puts the circle at row 500.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.back()[1].toInt(), 500);
    EXPECT_EQ(removed.back()[2].toInt(), 999);
    EXPECT_EQ(inserted.back()[1].toInt(), 500);
    EXPECT_EQ(Model().rowCount(), 501);
    EXPECT_EQ(Data(500).toString(), QString::fromUtf8("Okrąg 30"));
    EXPECT_FALSE(Data(500, TProgramPanel::kGreyRole).toBool());
    QApplication::processEvents();
    EXPECT_TRUE(InView(500));

    // Another page's program: everything differs.
    panel.ShowProgram({}, 0);
    EXPECT_EQ(Model().rowCount(), 0);

    panel.ShowProgram(actions, 501);
    QApplication::processEvents();
    // The list stands at its end, some 500 rows below, so row 3 comes into view only if marking
    // the running line scrolls to it.
    panel.SetRunning(3);
    QApplication::processEvents();
    EXPECT_TRUE(InView(3));
}

// The square of eight presses, and lines after it.
std::vector<TAction> Square(int times = 4)
{
    // Inside Varied the name Square means the action kind, through its using enum; from here on a
    // bare Square() is this helper. Each round adds two actions, so the default of 4 gives eight.
    std::vector<TAction> actions;
    for (int k = 0; k < times; ++k)
        actions.insert(actions.end(), {TAction(TActionKind::Forward, 100), TAction(TActionKind::Right, 90)});
    return actions;
}

TEST_F(ProgramPanelTest, RepeatsShowAsOneRowThatOpensAndClosesAgain)
{
    std::vector<TAction> actions = Square();
    actions.emplace_back(TActionKind::Circle, 30);
    panel.ShowProgram(actions, 9);
    ASSERT_EQ(Model().rowCount(), 2);
    EXPECT_EQ(Data(0).toString(), QString::fromUtf8("Powtórz 4 × [Naprzód 100, W prawo 90]"));
    EXPECT_TRUE(Data(0, TProgramPanel::kRepeatRole).toBool());
    EXPECT_EQ(Data(1).toString(), QString::fromUtf8("Okrąg 30"));
    EXPECT_EQ(Data(1, TProgramPanel::kFirstRole).toInt(), 8) << "numbers stay the actions' numbers";
    // Action 5 lies within the repeat's actions 0 to 7, and while that is closed it has no row of
    // its own to mark.
    panel.SetRunning(5);
    EXPECT_TRUE(Data(0, TProgramPanel::kRunningRole).toBool()) << "the closed repeat holds the running line";
    panel.SetRunning(-1);

    QSignalSpy clicked(&panel, &TProgramPanel::LineClicked);
    // The x offset from the row's left edge picks the part that is hit: in these tests 50 lands on
    // the triangle and 150 on the words. A change to the row's layout has to be followed here.
    const auto click = [&](int row, int x) {
        const QRect line = panel.Lines->visualRect(Model().index(row, 0));
        QTest::mouseClick(
            panel.Lines->viewport(), Qt::LeftButton, {}, QPoint(line.left() + x, line.center().y()));
    };
    click(0, 150);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 8) << "a repeat's row goes to the page after its last line";

    // Its triangle opens it: a first row and all eight lines, inside it.
    click(0, 50);
    EXPECT_EQ(clicked.count(), 1);
    // One row for the repeat, eight for its lines and one for the circle.
    ASSERT_EQ(Model().rowCount(), 10);
    EXPECT_TRUE(Data(0, TProgramPanel::kOpenRole).toBool());
    for (int row = 1; row <= 8; ++row) {
        EXPECT_EQ(Data(row, TProgramPanel::kDepthRole).toInt(), 1) << row;
        EXPECT_EQ(Data(row, TProgramPanel::kFirstRole).toInt(), row - 1) << row;
        EXPECT_EQ(Data(row).toString(), QString::fromUtf8(row % 2 ? "Naprzód 100" : "W prawo 90")) << row;
    }
    panel.SetRunning(5);
    // Action 5 sits one row lower than its index because the repeat's own row comes first. Once
    // open, the repeat hands the mark to the line inside.
    EXPECT_TRUE(Data(6, TProgramPanel::kRunningRole).toBool());
    EXPECT_FALSE(Data(0, TProgramPanel::kRunningRole).toBool());
    panel.SetRunning(-1);
    QApplication::processEvents();
    EXPECT_TRUE(panel.grab().save(testOutputPath("program-panel-repeat-open.png")));
    click(4, 150);
    EXPECT_EQ(clicked.back()[0].toInt(), 4) << "a line inside goes to that line";

    // A fifth side added: still open, now five times.
    actions = Square(5);
    // The repeat now covers ten actions instead of eight and still has to be recognised as the one
    // that was opened: 1 + 10 rows.
    panel.ShowProgram(actions, 10);
    ASSERT_EQ(Model().rowCount(), 11);
    EXPECT_EQ(Data(0).toString(), QString::fromUtf8("Powtórz 5 × [Naprzód 100, W prawo 90]"));
    panel.ToggleRepeat(0);
    EXPECT_EQ(Model().rowCount(), 1);

    // The lines past the cursor are outlined apart, grey.
    panel.ShowProgram(actions, 4);
    ASSERT_EQ(Model().rowCount(), 2);
    EXPECT_FALSE(Data(0, TProgramPanel::kGreyRole).toBool());
    EXPECT_TRUE(Data(1, TProgramPanel::kGreyRole).toBool());
    EXPECT_EQ(Data(1).toString(), QString::fromUtf8("Powtórz 3 × [Naprzód 100, W prawo 90]"));
}

TEST_F(ProgramPanelTest, AnOwnButtonsLineOpensToShowTheLinesItRan)
{
    TAction house(TActionKind::OwnButton, 2);
    house.Name = "Domek";
    // The body is held through a shared pointer to a const vector, so copies of the action made
    // for the program lists share the same three lines.
    house.Body
        = std::make_shared<const std::vector<TAction>>(std::vector<TAction>{TAction(TActionKind::Square, 60),
            TAction(TActionKind::Forward, 60), TAction(TActionKind::Right, 30)});
    const std::vector<TAction> actions{
        TAction(TActionKind::Left, 90), house, TAction(TActionKind::Circle, 30)};
    panel.ShowProgram(actions, 3);
    ASSERT_EQ(Model().rowCount(), 3);
    EXPECT_EQ(Data(1).toString(), QString::fromUtf8("Domek"));
    EXPECT_TRUE(Data(1, TProgramPanel::kButtonRole).toBool());
    EXPECT_FALSE(Data(1, TProgramPanel::kOpenRole).toBool());

    QSignalSpy clicked(&panel, &TProgramPanel::LineClicked);
    const auto click = [&](int row, int x) {
        const QRect line = panel.Lines->visualRect(Model().index(row, 0));
        QTest::mouseClick(
            panel.Lines->viewport(), Qt::LeftButton, {}, QPoint(line.left() + x, line.center().y()));
    };
    // Its triangle opens it: the lines it ran, inside it, without numbers of their own.
    click(1, 50);
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(Model().rowCount(), 6);
    EXPECT_TRUE(Data(1, TProgramPanel::kOpenRole).toBool());
    const char* ran[] = {"Kwadrat 60", "Naprzód 60", "W prawo 30"};
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(Data(row).toString(), QString::fromUtf8(ran[row - 2])) << row;
        EXPECT_EQ(Data(row, TProgramPanel::kDepthRole).toInt(), 1) << row;
        // The lines inside belong to the button's single action and have no index in the page's
        // program, hence -1.
        EXPECT_EQ(Data(row, TProgramPanel::kFirstRole).toInt(), -1) << row;
        EXPECT_FALSE(Data(row, TProgramPanel::kButtonRole).toBool()) << row;
    }
    EXPECT_EQ(Data(5).toString(), QString::fromUtf8("Okrąg 30"));
    panel.SetRunning(1);
    EXPECT_TRUE(Data(1, TProgramPanel::kRunningRole).toBool()) << "the button's row shows its line running";
    panel.SetRunning(-1);
    click(3, 150);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 2) << "a line it ran goes to the page after the button";
    // Selecting through the selection model avoids a mouse click, so the LineClicked count is left
    // alone. The result is a first action and a count: action 1, one line.
    panel.Lines->selectionModel()->select(Model().index(3, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(panel.SelectedLines(), std::pair(1, 1)) << "a line it ran selects the button's line";
    QApplication::processEvents();
    EXPECT_TRUE(panel.grab().save(testOutputPath("program-panel-button-open.png")));

    // Stays open as a line is added; closes again.
    std::vector<TAction> more = actions;
    more.emplace_back(TActionKind::Fill);
    panel.ShowProgram(more, 4);
    ASSERT_EQ(Model().rowCount(), 7);
    // The same call that folds repeats closes a button's row, taking its three inner rows away: 7
    // - 3 = 4.
    panel.ToggleRepeat(1);
    EXPECT_EQ(Model().rowCount(), 4);
}

TEST_F(ProgramPanelTest, SelectedRowsMakeOneBlockOrNone)
{
    std::vector<TAction> actions = Varied();
    const std::vector<TAction> square = Square();
    // 22 + 8 actions make 23 rows, since the square folds into one. From row 3 on, the action
    // index is the row plus 7.
    actions.insert(actions.begin() + 2, square.begin(), square.end());  // rows: 0, 1, repeat (2-9), 10...
    panel.ShowProgram(actions, static_cast<int>(actions.size()));
    ASSERT_EQ(Model().rowCount(), 23);
    QSignalSpy changed(&panel, &TProgramPanel::SelectionChanged);
    EXPECT_FALSE(panel.SelectedLines());
    const auto click = [&](int row, Qt::KeyboardModifiers keys) {
        const QRect line = panel.Lines->visualRect(Model().index(row, 0));
        QTest::mouseClick(panel.Lines->viewport(), Qt::LeftButton, keys, line.center());
    };
    struct Case {
        int row;
        Qt::KeyboardModifiers keys;
        std::optional<std::pair<int, int>> lines;
    };
    // The cases build on each other, as each click starts from the selection left by the one
    // before, so their order matters. Rows 1 to 3 cover 1 + 8 + 1 = 10 actions from action 1;
    // without the repeat, rows 1 and 3 no longer touch and there is no block.
    const std::vector<Case> cases = {
        {1, {}, std::pair{1, 1}},
        {3, Qt::ShiftModifier, std::pair{1, 10}},  // line 1, the repeat, line 10
        {2, Qt::ControlModifier, std::nullopt},  // the repeat taken out: a gap
        {2, Qt::ControlModifier, std::pair{1, 10}},
        {5, {}, std::pair{12, 1}},
        {0, Qt::ControlModifier, std::nullopt},
    };
    for (const Case& c : cases) {
        click(c.row, c.keys);
        EXPECT_EQ(panel.SelectedLines(), c.lines) << c.row;
    }
    // A lower bound, because one click may report more than one change of the selection.
    EXPECT_GE(changed.count(), static_cast<int>(cases.size()));
}

TEST_F(ProgramPanelTest, ADoubleClickOnANumberAsksToEditTheRowClicked)
{
    std::vector<TAction> actions{TAction(TActionKind::Circle, 30)};
    const std::vector<TAction> square = Square();
    // The circle comes first so that the repeat starts at action 1, which tells a correct First
    // from a default of 0.
    actions.insert(actions.end(), square.begin(), square.end());
    panel.ShowProgram(actions, 9);
    QSignalSpy edit(&panel, &TProgramPanel::EditAsked);
    QSignalSpy clicked(&panel, &TProgramPanel::LineClicked);
    const auto doubleClick = [&](int row, int x) {
        const QRect line = panel.Lines->visualRect(Model().index(row, 0));
        const QPoint at(line.left() + x, line.center().y());
        QTest::mouseClick(panel.Lines->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(panel.Lines->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(panel.Lines->viewport(), Qt::LeftButton, {}, at);
        QApplication::processEvents();
    };
    doubleClick(1, 12);
    ASSERT_EQ(edit.count(), 1);
    const auto node = edit[0][0].value<TOutlineNode>();
    EXPECT_TRUE(node.IsRepeat());
    EXPECT_EQ(node.First, 1);
    EXPECT_EQ(node.Times, 4);
    EXPECT_EQ(clicked.count(), 1) << "the double click's second press is no click of its own";
    // On the words, a double click only goes to the line.
    doubleClick(0, 150);
    EXPECT_EQ(edit.count(), 1);
    // Ignoring the second press of a double click must not outlast it, or this plain click would
    // be lost.
    QTest::mouseClick(
        panel.Lines->viewport(), Qt::LeftButton, {}, panel.Lines->visualRect(Model().index(0, 0)).center());
    EXPECT_EQ(clicked.back()[0].toInt(), 1) << "clicks go to lines again";
}

TEST_F(ProgramPanelTest, ButtonsAskAndSpeedGoesFromSlowToInstant)
{
    EXPECT_EQ(panel.Title->text(), "Program");
    // Nothing to play on an empty page.
    EXPECT_FALSE(panel.PlayBtn->isEnabled());
    EXPECT_FALSE(panel.StepBtn->isEnabled());
    EXPECT_FALSE(panel.StopBtn->isEnabled());
    panel.ShowProgram(Varied(), 22);
    EXPECT_TRUE(panel.PlayBtn->isEnabled());
    EXPECT_TRUE(panel.StepBtn->isEnabled());
    for (QToolButton* button : {panel.PlayBtn, panel.StepBtn, panel.StopBtn}) {
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(panel.PlayBtn->text(), QString::fromUtf8("Odtwórz"));
    EXPECT_EQ(panel.StepBtn->text(), QString::fromUtf8("Krok"));
    EXPECT_EQ(panel.StopBtn->text(), QString::fromUtf8("Zatrzymaj"));

    QSignalSpy play(&panel, &TProgramPanel::PlayClicked);
    QSignalSpy step(&panel, &TProgramPanel::StepClicked);
    QSignalSpy stop(&panel, &TProgramPanel::StopClicked);
    QTest::mouseClick(panel.PlayBtn, Qt::LeftButton);
    // The button only asks; the playing state is set from outside. Stop has to be enabled this way
    // before its click, since a disabled button sends none.
    panel.SetPlaying(true);
    EXPECT_FALSE(panel.PlayBtn->isEnabled());
    QTest::mouseClick(panel.StopBtn, Qt::LeftButton);
    panel.SetPlaying(false);
    EXPECT_FALSE(panel.StopBtn->isEnabled());
    QTest::mouseClick(panel.StepBtn, Qt::LeftButton);
    QTest::mouseClick(panel.StepBtn, Qt::LeftButton);
    EXPECT_EQ(play.count(), 1);
    EXPECT_EQ(stop.count(), 1);
    EXPECT_EQ(step.count(), 2);

    EXPECT_EQ(panel.Speed(), 1.0);
    QSignalSpy speed(&panel, &TProgramPanel::SpeedChanged);
    // Both moves change the slider's value, from the starting speed to the minimum and then to the
    // maximum, so two signals are expected; setting a value it already has would send nothing.
    panel.SpeedTrack->setValue(panel.SpeedTrack->minimum());
    EXPECT_EQ(panel.Speed(), 0.5);
    panel.SpeedTrack->setValue(panel.SpeedTrack->maximum());
    EXPECT_EQ(panel.Speed(), TProgramPanel::kInstant);
    EXPECT_TRUE(panel.SpeedLabel->text().contains(QString::fromUtf8("od razu")));
    EXPECT_EQ(speed.count(), 2);
}

}  // namespace
