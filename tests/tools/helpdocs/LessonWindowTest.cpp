// Lessons done in the real workspace window, as a child does them: what the view shows at a
// lesson's end must stand as the lesson's picture does.
#include "WorkspaceWindow.h"

#include "LessonNamed.h"
#include "LessonRunner.h"
#include "RecordingVoice.h"
#include "TestOutput.h"

#include "scene3d/DXViewport.h"
#include "workspace/controls/KeyTable.h"
#include "workspace/helpwindow/HelpBrowser.h"
#include "workspace/helpwindow/HelpWindow.h"
#include "workspace/lessons/Lessons.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/sheet/StripLayout.h"
#include "workspace/ui/LessonView.h"
#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QCursor>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

using namespace helpdocs;
using namespace lessons;

namespace {

// The colour number of the sheet's colours nearest to a pixel of the view.
int NearestColour(QRgb pixel)
{
    int best = 0, bestDistance = INT_MAX;
    for (int number = 0; number < TSheetPalette::kColorCount; ++number) {
        const QRgb c = TSheetPalette::ColorOfNumber(number);
        const int r = qRed(c) - qRed(pixel), g = qGreen(c) - qGreen(pixel), b = qBlue(c) - qBlue(pixel);
        if (r * r + g * g + b * b < bestDistance) {
            bestDistance = r * r + g * g + b * b;
            best = number;
        }
    }
    return best;
}

class LessonWindowTest : public WorkspaceWindowTest {
protected:
    // One press as a step of the window's script: a slider set and its button clicked, a strip
    // clicked in the middle of a cell under the real pointer, or a button clicked.
    std::function<void()> step(const Press& press)
    {
        TMainControls& c = form->Components().Controls;
        const auto command = [](QSlider* track, QToolButton* button, int value) {
            return [=] {
                track->setValue(value);
                button->click();
            };
        };
        const auto strip = [](QLabel* image, QPoint at) {
            return [=] {
                // The window reads where the pointer is; the release is sent straight to the strip,
                // so that the application's buttons never seem held over the view, which would
                // turn the camera.
                QCursor::setPos(image->mapToGlobal(at));
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(image->mapToGlobal(at)),
                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(image, &release);
            };
        };
        switch (press.button) {
        case Button::Forward:
            return command(c.ForwardTrack, c.ForwardBtn, press.value);
        case Button::Backward:
            return command(c.BackwardTrack, c.BackwardBtn, press.value);
        case Button::Right:
            return command(c.RightTrack, c.RightBtn, press.value);
        case Button::Left:
            return command(c.LeftTrack, c.LeftBtn, press.value);
        case Button::Circle:
            return command(c.CircleTrack, c.CircleBtn, press.value);
        case Button::Square:
            return command(c.SquareTrack, c.SquareBtn, press.value);
        case Button::Color:
            return strip(c.ColorImage, TStripLayout::ColorCell(press.value).center());
        case Button::Width:
            return strip(c.WidthImage, TStripLayout::WidthCell(press.value).center());
        case Button::PenUp:
        case Button::PenDown:
            return [&c] { c.PenBtn->click(); };
        case Button::Fill:
            return [&c] { c.FillBtn->click(); };
        case Button::Clear:
            return [&c] { c.ClearBtn->click(); };
        case Button::Home:
            return [&c] { c.HomeBtn->click(); };
        case Button::Background:
            break;
        }
        throw std::invalid_argument("a press the lessons do not use");
    }

    // The same press from the keyboard alone, the keys worked out as the child would when it is
    // the press's turn: the size keys after Tab to the command's button, when its slider is not
    // where the lesson wants it, then the command's key; the colour and width keys until the
    // pen is as the lesson says.
    void byKeys(const Press& press)
    {
        TMainControls& c = form->Components().Controls;
        const auto key = [](QString text) {
            const QKeyCombination keys = QKeySequence(text, QKeySequence::PortableText)[0];
            QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
        };
        const auto keyUntil = [&](const char* text, const std::function<bool()>& done) {
            for (int presses = 0; presses < 20 && !done(); ++presses)
                key(text);
            ASSERT_TRUE(done()) << text;
        };
        const TurtleState& turtle = form->Workspace().Turtle();
        if (const auto command = commandOf(press.button)) {
            const TCommandControls controls = c.Command(*command);
            if (controls.Track->value() != press.value) {
                keyUntil("Tab", [&] { return QApplication::focusWidget() == controls.Button; });
                keyUntil(controls.Track->value() < press.value ? "+" : "-",
                    [&] { return controls.Track->value() == press.value; });
            }
            key(TKeyTable::KeyOf(CommandEntry(*command).Button)->Key);
            return;
        }
        switch (press.button) {
        case Button::Color:
            return keyUntil(
                "B", [&] { return TSheetPalette::ColorIndexToNumber(turtle.ColorIndex) == press.value; });
        case Button::Background:
            return keyUntil("T",
                [&] { return TSheetPalette::ColorIndexToNumber(turtle.BackgroundIndex) == press.value; });
        case Button::Width:
            return keyUntil(turtle.PenWidth < press.value ? "G" : "Shift+G",
                [&] { return turtle.PenWidth == press.value; });
        case Button::PenUp:
        case Button::PenDown:
            return key(TKeyTable::KeyOf(Control::PenBtn)->Key);
        case Button::Fill:
            return key(TKeyTable::KeyOf(Control::FillBtn)->Key);
        case Button::Clear:
            return key(TKeyTable::KeyOf(Control::ClearBtn)->Key);
        case Button::Home:
            return key(TKeyTable::KeyOf(Control::HomeBtn)->Key);
        default:
            throw std::invalid_argument("a press the lessons do not use");
        }
    }
};

// A point of a lesson's lines, in sheet units, and the colour number drawn there.
struct Mark {
    double x, y;
    int colour;
};

struct Case {
    const char* lesson;
    std::vector<Mark> marks;
};

TEST_F(LessonWindowTest, AtTheEndOfALessonTheViewStandsAsItsPicture)
{
    const std::vector<Case> cases{
        // The windmill: a red square up and right of the middle, then green, blue and magenta
        // ones clockwise; points on sides no other square draws over.
        {"lekcja03", {{25, 50, 1}, {-25, 50, 5}, {50, 25, 1}, {-50, 25, 5}, {25, -50, 2}, {-50, -25, 4}}},
        // The triangle on its base: two points of the base, two of the sides higher up.
        {"lekcja05", {{25, 0, 10}, {60, 0, 10}, {30, 52, 10}, {50, 52, 10}}},
    };
    std::vector<std::function<void()>> steps;
    for (const Case& c : cases) {
        for (const Press& press : pressesOf(LessonNamed(c.lesson)))
            steps.push_back(step(press));
        // The view is drawn before the camera is aimed at where the last turn left the turtle; a
        // few idle frames let it catch up, as it does for the child.
        for (int frame = 0; frame < 5; ++frame)
            steps.push_back([] {});
        steps.push_back([this, c] {
            SCOPED_TRACE(c.lesson);
            const QImage seen = view();
            ASSERT_FALSE(seen.isNull());
            seen.save(testOutputPath(QString("%1-koniec.png").arg(c.lesson)));
            std::vector<QPoint> at;
            for (const Mark& mark : c.marks) {
                const QPoint p = project(static_cast<float>(10 * mark.x), static_cast<float>(10 * mark.y));
                at.push_back(p);
                ASSERT_TRUE(seen.rect().adjusted(2, 2, -2, -2).contains(p)) << mark.x << "," << mark.y;
                // The line is there, a pixel or two wide once the floor is seen aslant.
                bool drawn = false;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx)
                        drawn = drawn || NearestColour(seen.pixel(p + QPoint(dx, dy))) == mark.colour;
                EXPECT_TRUE(drawn) << "no colour " << mark.colour << " at " << mark.x << "," << mark.y;
            }
            // Up on the picture is up in the view, right is right, and a level line stays level.
            for (size_t i = 0; i < c.marks.size(); ++i)
                for (size_t j = 0; j < c.marks.size(); ++j) {
                    const double dx = c.marks[j].x - c.marks[i].x, dy = c.marks[j].y - c.marks[i].y;
                    const QPoint d = at[j] - at[i];
                    SCOPED_TRACE(testing::Message() << c.marks[i].x << "," << c.marks[i].y << " to "
                                                    << c.marks[j].x << "," << c.marks[j].y);
                    if (dx >= 20) {
                        EXPECT_GT(d.x(), 0);
                    }
                    if (dy >= 20) {
                        EXPECT_LT(d.y(), 0);
                    }
                    if (dy == 0) {
                        EXPECT_LE(std::abs(d.y()), 1) << "not level";
                    }
                }
        });
    }
    script(steps);
}

TEST_F(LessonWindowTest, LessonsDoneWithKeysAloneDrawWhatTheirPressesDraw)
{
    // The triangle turns by 90 and by 30 in turn and walks 80, so the sizes change by keys; the
    // windmill steps through colours and widths.
    LessonRunner runner;
    std::vector<std::function<void()>> steps{[this] {
        form->activateWindow();
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
    }};
    for (const char* name : {"lekcja05", "lekcja03"}) {
        runner.run(LessonNamed(name));
        for (const Press& press : pressesOf(LessonNamed(name)))
            steps.push_back([this, press] { byKeys(press); });
    }
    steps.push_back([&] {
        EXPECT_TRUE(std::ranges::equal(form->Workspace().Sheet().AllPixels(), runner.sheet().AllPixels()));
        EXPECT_EQ(form->Workspace().Turtle(), runner.turtle());
        form->grab().save(testOutputPath("lekcje-klawiszami-okno.png"));
    });
    script(steps);
}

}  // namespace

namespace {

// How a lesson's line looks: green once done, red where a wrong press was made, plain otherwise.
enum class LineLook { Waiting, Done, Wrong };

LineLook LookOf(const QListWidgetItem* item)
{
    const QColor back = item->background().color();
    if (item->background().style() == Qt::NoBrush || back.alpha() == 0)
        return LineLook::Waiting;
    return back.green() > back.red() ? LineLook::Done : LineLook::Wrong;
}

// The lesson in the panel: which lines look done, which one wrong.
void ExpectLines(TMainForm& form, int done, std::optional<int> wrong)
{
    const QListWidget* lines = form.Parts().Lessons.View()->Lines;
    for (int line = 0; line < lines->count(); ++line) {
        SCOPED_TRACE(line);
        const LineLook look = line < done ? LineLook::Done
            : line == wrong               ? LineLook::Wrong
                                          : LineLook::Waiting;
        EXPECT_EQ(LookOf(lines->item(line)), look);
    }
}

bool LessonShown(TMainForm& form)
{
    const TProgramPanel* panel = form.Components().Controls.ProgramPanel;
    return panel->isVisible() && form.Parts().Lessons.View() && form.Parts().Lessons.View()->isVisible()
        && panel->Lines->isHidden();
}

TEST_F(LessonWindowTest, LessonOneFollowedPressByPressEndsInPraiseAndAWrongPressIsPointedOut)
{
    auto voice = std::make_unique<RecordingVoice>();
    RecordingVoice& said = *voice;
    form->Parts().ReadAloud.UseVoice(std::move(voice));
    form->Components().Controls.ReadAloudMenu->setChecked(true);
    QImage praised;
    win::setMessageBoxResponder([&](const win::MessageBoxRequest& r) {
        if (r.text == TNotebookDocument::kAskSaveText)
            return win::idNo;
        boxes.push_back(r);
        // The box stands over the window: what the child sees behind it.
        praised = seen();
        return win::idOk;
    });
    const std::vector<Press> presses = pressesOf(LessonNamed("lekcja01"));
    ASSERT_EQ(presses.size(), 10u);
    constexpr int wrongAt = 3;  // "W prawo 90" after the first side

    std::vector<std::function<void()>> steps{[&] {
        if (form->Components().Controls.ProgramPanel->isVisible())
            form->Parts().Program.Toggle();
        form->Components().Controls.LessonMenu->menu()->actions().first()->trigger();
        ASSERT_TRUE(form->Parts().Lessons.Lesson());
        EXPECT_STREQ(form->Parts().Lessons.Lesson()->Lesson().file, "lekcja01");
        EXPECT_TRUE(LessonShown(*form)) << "the panel opens for the lesson";
        const QListWidget* lines = form->Parts().Lessons.View()->Lines;
        ASSERT_EQ(lines->count(), 10);
        EXPECT_EQ(lines->item(2)->text(), QString::fromUtf8("3. Naprzód 50"));
        ExpectLines(*form, 0, std::nullopt);
    }};
    for (int line = 0; line < static_cast<int>(presses.size()); ++line) {
        if (line == wrongAt) {
            steps.push_back(step({Button::Forward, 100}));
            steps.push_back([&] {
                EXPECT_EQ(form->Parts().Lessons.Lesson()->Done(), wrongAt);
                ExpectLines(*form, wrongAt, wrongAt);
                const QString waits = QString::fromUtf8("Lekcja czeka na: W prawo 90");
                EXPECT_EQ(form->Parts().Lessons.View()->Message->text(), waits);
                ASSERT_FALSE(said.Said.isEmpty());
                EXPECT_EQ(said.Said.last(), waits) << "said after the press's own line";
                EXPECT_EQ(form->Workspace().Notebook().Shown().Program().Actions.back(),
                    TAction(TActionKind::Forward, 100))
                    << "the wrong press still happens on the sheet";
                seen().save(testOutputPath("lekcja-zly-krok.png"));
                // Undo is no press: the lesson still waits for the same line.
                form->UndoBtnClick();
                EXPECT_EQ(form->Parts().Lessons.Lesson()->Done(), wrongAt);
            });
        }
        steps.push_back(step(presses[static_cast<size_t>(line)]));
        steps.push_back([&, line] {
            // "Wróć" and "Wyczyść" on the fresh page change nothing: done, but no line of the
            // program, which the lesson says beside them.
            if (line == 2) {
                const QListWidget* lines = form->Parts().Lessons.View()->Lines;
                EXPECT_EQ(lines->item(0)->text(), QString::fromUtf8("1. Wróć – już tak było"));
                EXPECT_EQ(lines->item(1)->text(), QString::fromUtf8("2. Wyczyść – już tak było"));
                EXPECT_EQ(lines->item(2)->text(), QString::fromUtf8("3. Naprzód 50"));
                EXPECT_EQ(form->Workspace().Notebook().Shown().Program().Actions.size(), 1u);
            }
            if (line + 1 < static_cast<int>(presses.size())) {
                EXPECT_EQ(form->Parts().Lessons.Lesson()->Done(), line + 1);
                ExpectLines(*form, line + 1, std::nullopt);
                EXPECT_TRUE(form->Parts().Lessons.View()->Message->text().isEmpty());
            }
        });
    }
    // The praise waits until the turtle stands, then comes through the message queue.
    for (int frame = 0; frame < 3; ++frame)
        steps.push_back([] {});
    steps.push_back([&] {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Brawo! Lekcja skończona.");
        EXPECT_EQ(boxes[0].caption, "Kwadrat krok po kroku");
        EXPECT_TRUE(said.Said.contains(QString::fromUtf8("Brawo! Lekcja skończona.")));
        ASSERT_FALSE(praised.isNull());
        praised.save(testOutputPath("lekcja-brawo.png"));
        // Once the box is answered, the panel shows the page's program again.
        EXPECT_EQ(form->Parts().Lessons.Lesson(), nullptr);
        EXPECT_FALSE(form->Parts().Lessons.View()->isVisible());
        EXPECT_TRUE(form->Components().Controls.ProgramPanel->Lines->isVisible());
        LessonRunner runner;
        runner.run(LessonNamed("lekcja01"));
        EXPECT_TRUE(std::ranges::equal(form->Workspace().Sheet().AllPixels(), runner.sheet().AllPixels()));
    });
    script(steps);
}

TEST_F(LessonWindowTest, TheHelpsLinkAndTheMenuStartALessonAndZakonczLeavesIt)
{
    THelpWindow::SetHelpFolder(PROGRAM_DIR "/help");
    script({[&] { form->Parts().BigView.Toggle(); },
        [&] {
            ASSERT_TRUE(form->Parts().BigView.Shown());
            form->Components().HelpWindow->ShowContents("OzeLess");
            auto* browser = form->Components().HelpWindow->findChild<THelpBrowser*>();
            ASSERT_NE(browser, nullptr);
            browser->setSource(QUrl::fromLocalFile(PROGRAM_DIR "/help/OzeLess/lekcja03.html"));
            // The link clicked where it stands on the page, as the teacher clicks it.
            const QTextCursor found = browser->document()->find(QString::fromUtf8("Ćwicz tę lekcję"));
            ASSERT_FALSE(found.isNull());
            QTextCursor middle(found);
            middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(middle).center());
            ASSERT_TRUE(form->Parts().Lessons.Lesson());
            EXPECT_STREQ(form->Parts().Lessons.Lesson()->Lesson().file, "lekcja03");
            EXPECT_FALSE(form->Parts().BigView.Shown())
                << "the lesson's lines stand in the normal window's panel";
            EXPECT_TRUE(LessonShown(*form));
            EXPECT_EQ(browser->source().fileName(), "lekcja03.html") << "the help stays on the lesson's page";
            // The lesson's lines take the room of the own buttons' row, which a lesson does not use.
            EXPECT_FALSE(form->Components().Controls.OwnButtonsRow->isVisible());
            const int fullHeight = form->Components().Controls.ProgramPanel->height();

            // A link naming no lesson starts nothing and leaves the lesson followed.
            browser->setSource(QUrl("cwicz:lekcja99"));
            browser->setSource(QUrl("cwicz:/etc/passwd"));
            EXPECT_STREQ(form->Parts().Lessons.Lesson()->Lesson().file, "lekcja03");

            // The menu's lesson takes the place of the one followed, from its first line.
            form->Components().Controls.LessonMenu->menu()->actions().at(1)->trigger();
            EXPECT_STREQ(form->Parts().Lessons.Lesson()->Lesson().file, "lekcja02");
            EXPECT_EQ(form->Parts().Lessons.View()->Lines->count(),
                static_cast<int>(pressesOf(LessonNamed("lekcja02")).size()));
            EXPECT_EQ(
                form->Parts().Lessons.View()->Lines->item(2)->text(), QString::fromUtf8("3. Kwadrat 30"));

            form->Parts().Lessons.View()->EndBtn->click();
            EXPECT_EQ(form->Parts().Lessons.Lesson(), nullptr);
            EXPECT_FALSE(form->Parts().Lessons.View()->isVisible());
            EXPECT_TRUE(form->Components().Controls.ProgramPanel->Lines->isVisible());
            EXPECT_TRUE(form->Components().Controls.OwnButtonsRow->isVisible());
            EXPECT_EQ(form->Components().Controls.ProgramPanel->height()
                    + form->Components().Controls.OwnButtonsRow->height(),
                fullHeight);
            EXPECT_TRUE(boxes.empty());
        }});
    THelpWindow::SetHelpFolder(QString());
}

}  // namespace
