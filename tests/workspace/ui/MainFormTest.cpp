// The workspace window driven like a child would, frame by frame on a fake clock: the commands
// walk the turtle, draw on the sheet and show on the floor in the 3D view.
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "workspace/sheet/SheetPalette.h"
#include "workspace/ui/PenDlg.h"
#include "workspace/ui/RadioGroup.h"
#include "workspace/ui/ScreenDlg.h"
#include "workspace/ui/ShapeDlg.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using MainFormTest = WorkspaceWindowTest;

// The expectations sit in a callback handed to `after` together with the Forward button, so they
// look at the turtle once its walk is over, not at the moment of the click.
TEST_F(MainFormTest, ForwardWalksDrawsAndShowsOnTheFloor)
{
    // Set inside the callback and tested after `run` returns; without it the test would pass with
    // none of its expectations evaluated if the callback were not reached.
    bool checked = false;
    run(after(form->Components().Controls.ForwardBtn, [&] {
        checked = true;
        const TurtleState& turtle = form->Workspace().Turtle();
        EXPECT_NEAR(turtle.Y, 100.0, 1e-9);
        EXPECT_NEAR(turtle.X, 0.0, 1e-9);
        // The trace runs north from the centre to the turtle in the pen colour (blue).
        const uint8_t blue = TSheetPalette::EntryOfIndex(12);
        // One turtle step is one pixel and rows count downwards from the centre at 127, so a walk
        // to Y = 100 ends near row 127 - 100 = 27. Rows 126, 60 and 28 lie on the trace, row 20 is
        // beyond its end, and column 140 is 13 pixels to its side.
        EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 126), blue);
        EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 60), blue);
        EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 28), blue);
        EXPECT_NE(form->Workspace().Sheet().Pixel(127, 20), blue);
        EXPECT_NE(form->Workspace().Sheet().Pixel(140, 60), blue);

        const QImage seen = view();
        ASSERT_FALSE(seen.isNull());
        seen.save(testOutputPath("workspace-forward.png"));
        // Floor coordinates are ten to a turtle step: the turtle at Y = 100 is looked up at 1000
        // below, so 500 is the middle of the trace and 300 across is 30 steps away from it.
        const QRgb onTrace = seen.pixel(project(0, 500));
        EXPECT_LT(qRed(onTrace), 80) << "the trace shows blue on the floor";
        EXPECT_GT(qBlue(onTrace), 150);
        const QRgb besideTrace = seen.pixel(project(300, 500));
        EXPECT_GT(qRed(besideTrace), 200) << "and the floor around it stays white";
        // The character stands at the turtle, so the picture there is not plain floor.
        const QRgb atTurtle = seen.pixel(project(0, 1000) - QPoint(0, 6));
        // Passes as soon as one channel is 230 or lower, so it accepts whatever colour the
        // character has there.
        EXPECT_FALSE(qRed(atTurtle) > 230 && qGreen(atTurtle) > 230 && qBlue(atTurtle) > 230);
    }));
    EXPECT_TRUE(checked);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainFormTest, StatusBarAndHiddenCharacter)
{
    // Serves as a flag too: 0 means the hide button has not been clicked yet, any other value is
    // the frame from which the results may be checked.
    int waitUntil = 0;
    bool checked = false;
    // The callback is asked on each frame and returns true to go on, false when it is done. It
    // therefore has to find out by itself which stage it is at: turn, hide, wait, check.
    run([&](int frame) {
        if (frame == 0) {
            form->Components().Controls.RightBtn->click();
            return true;
        }
        // The turn has to finish before the button is clicked, or the heading read below could be
        // one from the middle of the turn.
        if (form->Workspace().Motion() != msIdle)
            return true;
        if (waitUntil == 0) {
            form->Components().Controls.ShowBtn->click();  // up: the character leaves the view
            // If the turn ends at frame 20, for example, the checks run at frame 80.
            waitUntil = frame + 60;  // long enough for the status bar to refresh
            return true;
        }
        if (frame < waitUntil)
            return true;
        checked = true;
        // Headings are in radians, and a right turn of 90 degrees from 0 gives π/2; the status bar
        // shows the same heading in degrees.
        EXPECT_NEAR(form->Workspace().Turtle().Heading, M_PI / 2, 1e-12);
        EXPECT_TRUE(form->Workspace().Turtle().Hidden);
        const QString heading = form->Components().Controls.StatusPanels[4]->text();
        // The decimal separator follows the locale, so both spellings are accepted.
        EXPECT_TRUE(heading == "K = 90,0" || heading == "K = 90.0") << heading.toStdString();
        EXPECT_EQ(form->Components().Controls.StatusPanels[1]->text(), "1 / 1");
        EXPECT_EQ(form->Components().Controls.StatusPanels[2]->text(), "X = 0");
        // Nothing but floor where the turtle stands.
        const QRgb atTurtle = view().pixel(project(0, 0) - QPoint(0, 6));
        // The reverse of the check in the walking test: here all three channels must be above 230,
        // at the same six pixels above the turtle's point.
        EXPECT_TRUE(qRed(atTurtle) > 230 && qGreen(atTurtle) > 230 && qBlue(atTurtle) > 230);
        return false;
    });
    EXPECT_TRUE(checked);
}

TEST_F(MainFormTest, PagesKeepTheirDrawings)
{
    const uint8_t blue = TSheetPalette::EntryOfIndex(12);
    bool checked = false;
    // `step` lives in the lambda itself and keeps its value between frames, which is why the
    // lambda is mutable; the frame number is not used.
    run([&, step = 0](int) mutable {
        if (step == 0) {
            form->Components().Controls.CircleBtn->click();
            ++step;
            return true;
        }
        // A page must not be judged or turned while something still moves, so each later step
        // waits for an idle frame.
        if (form->Workspace().Motion() != msIdle)
            return true;
        // The increment moves on as the case is chosen, so each case runs once: what case 1 clicks
        // is checked by case 2, on a later idle frame.
        switch (step++) {
        case 1:
            EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 77), blue)
                << "the circle passes 50 north of the turtle";
            form->Components().Controls.NewPageBtn->click();
            return true;
        // Pages are counted from 0, so the page added after the first is number 1.
        case 2:
            EXPECT_EQ(form->Workspace().Notebook().CurrentPage(), 1);
            EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 77), 15) << "the new page is blank";
            form->Components().Controls.PrevPageBtn->click();
            return true;
        default:
            checked = true;
            EXPECT_EQ(form->Workspace().Notebook().CurrentPage(), 0);
            EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 77), blue) << "the circle is back";
            EXPECT_TRUE(form->Workspace().Flow().Modified());
            return false;
        }
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(boxes.empty());
}

// Each page keeps its whole turtle record, and turning to a page shows all of it: the indicators,
// the pen and hide buttons, and what the pen and character dialogs open with.
TEST_F(MainFormTest, TurningAPageShowsItsPenIndicatorsAndCharacter)
{
    // Reads a setting from a dialog as it opens, and closes it.
    const auto opened = [this](auto open, std::function<QString(QWidget*)> read) {
        QString value;
        // The responder is set before the dialog is opened, because it must already be waiting
        // when the dialog appears. It fills `value` by reference, so `value` is ready only once
        // the call that opens the dialog has returned.
        whenModal([&](QWidget* modal) {
            value = read(modal);
            // Cancel rather than OK, so that looking at a setting does not confirm the dialog and
            // disturb the page being checked.
            as<TSettingsDlg>(modal)->CancelBtn->click();
        });
        (form.get()->*open)();
        return value;
    };
    const auto checkedMode = [](TPenDlg* pen) {
        for (const int mode : {pmDraw, pmErase, pmInvert})
            if (pen->ModeState->Item(mode)->isChecked())
                return QString::number(mode);
        // Equals neither expected mode, so a dialog with no mode selected fails the comparison.
        return QString("none");
    };
    struct Indicator {
        const char* name;
        // A function and not a stored text, since the same row is read again after every page
        // turn.
        std::function<QString()> shown;
        const char* page1;
        const char* fresh;  // a new page's
    };
    const TMainControls& c = form->Components().Controls;
    // In each row the two expected values differ, so an indicator left over from the other page is
    // caught whichever way the page was turned.
    const std::vector<Indicator> indicators{
        {"pen colour", [&] { return c.SelColorLabel->text(); }, "1", "4"},
        {"pen width", [&] { return c.SelWidthLabel->text(); }, "5", "2"},
        {"background", [&] { return c.SelBGColorLabel->text(); }, "6", "15"},
        {"pen button", [&] { return QString::number(c.PenBtn->isChecked()); }, "0", "1"},
        {"hide button", [&] { return QString::number(c.ShowBtn->isChecked()); }, "0", "1"},
        {"pen mode",
            [&] {
                return opened(&TMainForm::PenMenuClick,
                    [&](QWidget* modal) { return checkedMode(as<TPenDlg>(modal)); });
            },
            "1", "0"},
        {"character",
            [&] {
                return opened(&TMainForm::ShapeBtnClick,
                    [&](QWidget* modal) { return QString::number(as<TShapeDlg>(modal)->Shape()); });
            },
            "2", "3"},
    };
    const auto expectPage = [&](int page) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1);
        // Ends only this lambda, not the test; on the wrong page the comparisons below would just
        // add misleading failures.
        ASSERT_EQ(form->Workspace().Notebook().CurrentPage(), page);
        for (const Indicator& indicator : indicators)
            EXPECT_EQ(indicator.shown().toStdString(), page == 0 ? indicator.page1 : indicator.fresh)
                << indicator.name;
    };
    const auto confirm = [this](auto open, std::function<void(QWidget*)> fill) {
        whenModal([&](QWidget* modal) {
            fill(modal);
            as<TSettingsDlg>(modal)->OkBtn->click();
        });
        (form.get()->*open)();
    };
    // Turning a page and checking it are separate steps, so that the check comes after the turn
    // has finished. The first step gives page 1 settings unlike a new page's, and the later ones
    // go back and forth between the two.
    script({[&] {
                confirm(&TMainForm::PenMenuClick, [&](QWidget* modal) {
                    TPenDlg* pen = as<TPenDlg>(modal);
                    pen->PenState->Item(1)->click();
                    pen->ModeState->Item(1)->click();
                    pen->WidthEdit->setText("5");
                    pen->ColorEdit->setText("1");
                });
                confirm(&TMainForm::ScreenMenuClick,
                    [&](QWidget* modal) { as<TScreenDlg>(modal)->BGColorEdit->setText("6"); });
                confirm(&TMainForm::ShapeBtnClick, [&](QWidget* modal) {
                    // The snail.
                    QTest::mouseClick(
                        as<TShapeDlg>(modal)->Pictures.Images[1], Qt::LeftButton, {}, QPoint(50, 50));
                });
                form->Components().Controls.ShowBtn->click();
                // Checked before any page is turned, so a setting that was not taken over shows
                // here and is not mistaken for one lost in turning.
                expectPage(0);
            },
        [&] { form->Components().Controls.NewPageBtn->click(); }, [&] { expectPage(1); },
        [&] { form->Components().Controls.PrevPageBtn->click(); }, [&] { expectPage(0); },
        [&] { form->Components().Controls.NextPageBtn->click(); }, [&] { expectPage(1); },
        [&] { form->Components().Controls.PrevPageBtn->click(); },
        // A frame for the view to catch up with the page, as it does for the child.
        [] {},
        [&] {
            expectPage(0);
            seen().save(testOutputPath("strona-1-po-powrocie.png"));
        }});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MainFormTest, FailedStartUpLeavesAWindowThatOnlyCloses)
{
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path empty = fs::temp_directory_path() / ("workspace-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    fs::copy_file(fs::path(DATA_DIR) / "00.x", empty / "00.x", fs::copy_options::overwrite_existing);
    // An empty subfolder, so even the floor file is absent there, while its parent has that file
    // and nothing else to load.
    fs::create_directories(empty / "bare");
    struct Case {
        const char* what;
        fs::path directory;
        bool deviceFails;
        const char* message;
    };
    // Each case lets start-up get one stage further than the one before: no device, then a device
    // but no floor, then a floor but no characters.
    const Case cases[] = {
        {"no 3D device", DATA_DIR, true, "Can't crete DirectX Core."},
        {"no floor", empty / "bare", false, "Can't find 00.x"},
        {"no characters", empty, false, "Can't find AniMesh.jx"},
    };
    for (const Case& c : cases) {
        // The old window is destroyed first; assigning the new one directly would build it while
        // the old one still existed. The boxes are emptied so that an earlier case's message
        // cannot satisfy this one.
        form.reset();
        boxes.clear();
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(c.directory.string())));
        if (c.deviceFails) {
            // Both ways of creating a device are made to fail, so that the second cannot stand in
            // for the first.
            core::faults::arm("CreateDevice", static_cast<rm::ResultCode>(0x88760315));
            core::faults::arm("CreateSoftwareDevice", static_cast<rm::ResultCode>(0x88760315));
        }
        form = std::make_unique<TMainForm>();
        form->Components().TextureArchive = PROGRAM_DIR "/bmp.mte";
        // With the timer stopped, start-up runs once, through the direct call below, after the
        // failures are armed and the archive path is set.
        form->Components().StartTimer.stop();
        form->show();
        form->StartTimerTimer();
        // Disarmed before the expectations, so that a failure left armed cannot reach the next
        // case even if an assertion ends the test.
        core::faults::clear();

        // Must be an assertion, as `back()` on an empty vector is undefined.
        ASSERT_FALSE(boxes.empty()) << c.what;
        EXPECT_EQ(boxes.back().text, c.message) << c.what;
        EXPECT_EQ(boxes.back().caption, "Error") << c.what;
        EXPECT_FALSE(form->Workspace().Life().HasWorkspace()) << c.what;
        EXPECT_TRUE(form->isEnabled()) << c.what;
        // Nothing starts that no frame loop would ever finish.
        for (QToolButton* button : {form->Components().Controls.ForwardBtn,
                 form->Components().Controls.CircleBtn, form->Components().Controls.FillBtn,
                 form->Components().Controls.NewPageBtn, form->Components().Controls.NextPageBtn})
            button->click();
        // Still idle after the clicks, so none of the buttons started a motion; the window must
        // also stay enabled, or it could not be closed by its user.
        EXPECT_EQ(form->Workspace().Motion(), msIdle) << c.what;
        EXPECT_TRUE(form->isEnabled()) << c.what;
        EXPECT_TRUE(form->close()) << c.what;
    }
    fs::remove_all(empty);
}

}  // namespace
