// The menus and dialogs of the workspace, opened as a child opens them (the access keys of the
// menu bar, the character button) from inside the running frame loop, filled and confirmed.
#include "RecordingVoice.h"
#include "TestOutput.h"
#include "WorkspaceWindow.h"

#include "workspace/helpwindow/HelpWindow.h"
#include "workspace/sheet/SheetPalette.h"
#include "workspace/ui/AboutDlg.h"
#include "workspace/ui/DisplayDlg.h"
#include "workspace/ui/OpenDlg.h"
#include "workspace/ui/PenDlg.h"
#include "workspace/ui/PosDlg.h"
#include "workspace/ui/ProgramPanel.h"
#include "workspace/ui/RadioGroup.h"
#include "workspace/ui/SaveDlg.h"
#include "workspace/ui/ScreenDlg.h"
#include "workspace/ui/ShapeDlg.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <numbers>

namespace {

using DialogsTest = WorkspaceWindowTest;

// Compares the real menu bar with a table of captions and hints, then checks the icons, the redo
// key and the state of the program panel at start.
TEST_F(DialogsTest, MenuBarHasTheFourMenusWithTheirItemsAndHints)
{
    // One expected line of a menu. A caption of "-" stands for a separator, whose hint and enabled
    // flag are not looked at.
    struct Row {
        const char* caption;
        const char* hint;
        bool enabled;
    };
    // The first row of each list is the menu itself and the rest are its items in order, so an
    // item added in the middle of a menu needs its row here at the same place.
    const std::vector<std::vector<Row>> menus = {
        {{"&Zeszyt", "Tworzenie, otweiranie, zahpisywanie, drukowanie zeszytu", true},
            {"Eksportuj &film…", "Zapisanie rysowania strony jako filmu", true},
            {"Zrób z&adanie z tej strony…", "Zapisanie rysunku tej strony jako zadania dla dzieci", true},
            {"-", "", true}, {"&Koniec", "Zakończ działanie programu", true}},
        {{"&Edycja", "Edycja", true}, {"&Cofnij", "Cofni ostatnią operacje", false},
            {"&Ponów", "Ponów cofniętą operację", false}, {"-", "", true},
            {"&Umieść tło", "Umieszcza nowe tło", true}},
        {{"&Opcje", "Opcje programu", true}, {"&Pisak", "Zmiana ustawień pisaka", true},
            {"Żół&w", "Zmiana ustawień żółwia", true}, {"&Ekran", "Ustawienia ekranu", true}, {"-", "", true},
            {"&Wyświetlanie", "Ustaienia wyświetlania", false}, {"-", "", true},
            {"P&rogram", "Pokazuje albo chowa program strony", true},
            {"Czytaj na &głos", "Czyta na głos podpowiedzi, program i okienka", true},
            {"&Duży widok", "Żółw na cały ekran, dla całej klasy; Esc wraca do okna", true}},
        {{"Pomo&c", "Pomoc i opis lekcji", true},
            {"&Wprowadzenie", "Podstawowe informacjie o programie", true}, {"-", "", true},
            {"&Nauczyciel", "Wyswietlenie informacji z opisem przykładów", true},
            {"&Zadania…", "Zadania: narysuj taki sam obrazek", true},
            {"Ćwicz &lekcję", "Lekcja w panelu programu, krok po kroku", true}, {"-", "", true},
            {"&O programie", "Wyświetlenie informacji o programie", true}},
    };
    // "Czytaj na głos" as a voice that can be heard leaves it; the machine's own depends on its
    // speech data and sound output (SpeechWindowTest).
    form->Parts().ReadAloud.UseVoice(std::make_unique<RecordingVoice>());
    const QList<QAction*> tops = form->menuBar()->actions();
    // The bar may hold more menus than the table, but fewer would make the indexing below run past
    // the end of the list.
    ASSERT_GE(tops.size(), static_cast<qsizetype>(menus.size()));
    for (size_t m = 0; m < menus.size(); ++m) {
        QAction* top = tops[static_cast<qsizetype>(m)];
        EXPECT_EQ(top->text(), QString::fromUtf8(menus[m][0].caption));
        EXPECT_EQ(top->statusTip(), QString::fromUtf8(menus[m][0].hint));
        const QList<QAction*> items = top->menu()->actions();
        // Later items may follow "&Koniec" in the first menu only above it; the rows match from the end.
        ASSERT_GE(items.size(), static_cast<qsizetype>(menus[m].size() - 1));
        // The number of actions above the first expected one. The first menu has 5 rows, so 4
        // items: were there 6 actions, offset would be 2 and row 1 would be matched with action 2.
        const qsizetype offset = items.size() - static_cast<qsizetype>(menus[m].size() - 1);
        for (size_t i = 1; i < menus[m].size(); ++i) {
            const Row& row = menus[m][i];
            QAction* item = items[offset + static_cast<qsizetype>(i - 1)];
            SCOPED_TRACE(row.caption);
            // A separator is checked for being one and nothing more, since its text and hint carry
            // no meaning.
            if (std::string(row.caption) == "-") {
                EXPECT_TRUE(item->isSeparator());
                continue;
            }
            EXPECT_EQ(item->text(), QString::fromUtf8(row.caption));
            EXPECT_EQ(item->statusTip(), QString::fromUtf8(row.hint));
            EXPECT_EQ(item->isEnabled(), row.enabled);
        }
    }
    // The images of the help items and the exit item.
    for (QAction* item : {form->Components().Controls.ContHelpMenu, form->Components().Controls.TutorMenu,
             form->Components().Controls.ExitMenu})
        EXPECT_FALSE(item->icon().isNull());
    EXPECT_EQ(form->Components().Controls.RedoMenu->shortcut(), QKeySequence("Ctrl+Y"));
    // The program's two toggles start off, the panel hidden beside the client area.
    for (QAction* toggle :
        {form->Components().Controls.ProgramMenu, form->Components().Controls.ProgramBtn}) {
        EXPECT_TRUE(toggle->isCheckable());
        EXPECT_FALSE(toggle->isChecked());
    }
    EXPECT_TRUE(form->Components().Controls.ProgramPanel->isHidden());
    EXPECT_EQ(form->Components().Controls.ProgramPanel->x(), form->centralWidget()->width());
}

// The letters given to fromMenu are the access keys marked by & in the captions: O for "&Opcje",
// then P for "&Pisak". The inner function works the open dialog, and the checks after it read what
// OK has passed on to the workspace.
TEST_F(DialogsTest, PenDialogSetsWidthColourModeAndLiftsThePen)
{
    script({[&] {
        fromMenu('O', 'P', [&](QWidget* modal) {
            TPenDlg* pen = as<TPenDlg>(modal);
            EXPECT_EQ(pen->windowTitle(), QString::fromUtf8("Ustawienia pisaka"));
            EXPECT_EQ(pen->size(), QSize(313, 212));
            // Item 0 is the choice to lift the pen and is the one selected at first, although the
            // pen is down; clicking item 1 below is what leads to PenDown 0.
            EXPECT_TRUE(pen->PenState->Item(0)->isChecked()) << "Podnieś while the pen is down";
            EXPECT_EQ(pen->PenState->Item(0)->text(), QString::fromUtf8("Podnieś"));
            EXPECT_EQ(pen->WidthEdit->text(), "2");
            EXPECT_EQ(pen->ColorEdit->text(), "4");
            EXPECT_EQ(pen->OkBtn->text(), "OK");
            pen->PenState->Item(1)->click();
            pen->ModeState->Item(1)->click();
            pen->WidthEdit->setText("5");
            pen->ColorEdit->setText("1");
            pen->OkBtn->click();
        });
        const TurtleState& turtle = form->Workspace().Turtle();
        EXPECT_EQ(turtle.PenDown, 0);
        EXPECT_FALSE(form->Components().Controls.PenBtn->isChecked());
        EXPECT_EQ(turtle.PenMode, pmErase);
        EXPECT_EQ(turtle.PenWidth, 5);
        // The turtle keeps an index and the dialog a colour number, so the index is turned back
        // into a number before it is compared with the 1 typed above.
        EXPECT_EQ(TSheetPalette::ColorIndexToNumber(turtle.ColorIndex), 1);
        EXPECT_EQ(form->Components().Controls.SelColorLabel->text(), "1");
        EXPECT_EQ(form->Components().Controls.SelWidthLabel->text(), "5");
    }});
}

// Sets place and heading through the dialog, then looks at the sheet halfway between the old place
// and the new one for a line that should not be there.
TEST_F(DialogsTest, TurtleDialogMovesTheTurtleWithoutDrawing)
{
    script({[&] {
        fromMenu('O', 'W', [&](QWidget* modal) {
            TPosDlg* pos = as<TPosDlg>(modal);
            EXPECT_EQ(pos->windowTitle(), QString::fromUtf8("Ustawienia żółwia"));
            EXPECT_EQ(pos->size(), QSize(313, 406));
            EXPECT_EQ(pos->XPosEdit->text(), "0");
            EXPECT_EQ(pos->Pictures.SelImage->pos(), QPoint(16, 16));
            EXPECT_FALSE(pos->Pictures.Images[1]->isEnabled());
            pos->XPosEdit->setText("40");
            pos->YPosEdit->setText("-30");
            pos->DirEdit->setText("90");
            pos->OkBtn->click();
        });
        EXPECT_EQ(form->Workspace().Turtle().X, 40.0);
        EXPECT_EQ(form->Workspace().Turtle().Y, -30.0);
        // The dialog takes degrees and the turtle keeps radians, so 90 becomes pi / 2. This
        // comparison allows for rounding, while the whole numbers 40 and -30 are compared exactly.
        EXPECT_DOUBLE_EQ(form->Workspace().Turtle().Heading, std::numbers::pi / 2);
        // The middle of the way from (0, 0) to (40, -30) is (20, -15). The sheet's middle is at
        // pixel 127 and its rows grow downwards, which gives column 147 and row 142.
        EXPECT_EQ(form->Workspace().Sheet().Pixel(127 + 20, 127 + 15), TSheet::kInitialEntry)
            << "no line joins the places";
    }});
}

// However far off the sheet the dialog sets the turtle, the next move brings it back onto the
// border at once rather than walking the whole way, and the window takes the next press.
TEST_F(DialogsTest, ATurtleSetOffTheSheetIsBackOnTheBorderAtOnce)
{
    // Declared outside the script because one step sets it and the next one reads it.
    int64_t pressedUs = 0;
    script({[&] {
                fromMenu('O', 'W', [&](QWidget* modal) {
                    TPosDlg* pos = as<TPosDlg>(modal);
                    pos->XPosEdit->setText("3000");
                    pos->OkBtn->click();
                });
                EXPECT_EQ(form->Workspace().Turtle().X, 3000.0);
            },
        [&] {
            // The time is taken before the click, so whatever the click itself does counts towards
            // the second allowed.
            pressedUs = clock.us();
            form->Components().Controls.ForwardBtn->click();
        },
        [&] {
            // The clock counts microseconds, so the limit of 1000000 is one second. A turtle
            // walking back from 3000 in ordinary steps would be expected to overrun it.
            EXPECT_LT(clock.us() - pressedUs, 1000000) << "the next press is taken within a second";
            EXPECT_EQ(form->Workspace().Turtle().X, TCommandPath::kBorder);
            EXPECT_TRUE(form->Workspace().Life().TakesPresses());
        }});
}

// A heading after many whole turns is wider than its panel: it is set smaller, never cut off.
TEST_F(DialogsTest, ALongHeadingShowsWholeInTheStatusBar)
{
    // 8360 is 23 whole turns of 360 and 80 degrees more. The panel is expected to show the full
    // figure, not the 80 left over.
    script({[&] {
        fromMenu('O', 'W', [&](QWidget* modal) {
            TPosDlg* pos = as<TPosDlg>(modal);
            pos->DirEdit->setText("8360");
            pos->OkBtn->click();
        });
        const QLabel* heading = form->Components().Controls.StatusPanels[4];
        EXPECT_TRUE(heading->text().startsWith("K = 8360")) << heading->text().toStdString();
        // The width is measured with the label's own font, so it fits only if that font was really
        // made smaller. The check below it keeps the shrinking from going under 8 pixels.
        EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text()), heading->contentsRect().width());
        EXPECT_GE(heading->font().pixelSize(), 8) << "still readable";
        const QLabel* page = form->Components().Controls.StatusPanels[1];
        EXPECT_EQ(page->font().pixelSize(), form->font().pixelSize()) << "a figure that fits keeps its size";
    }});
}

// A line is drawn in the first step so that the second has something to lose. The dialog is then
// opened twice with the same new background, first cancelled and then confirmed.
TEST_F(DialogsTest, ScreenDialogWipesOnOkAndNotOnCancel)
{
    script({[&] { form->Components().Controls.ForwardBtn->click(); },
        [&] {
            fromMenu('O', 'E', [&](QWidget* modal) {
                TScreenDlg* screen = as<TScreenDlg>(modal);
                EXPECT_EQ(screen->BGColorEdit->text(), "15");
                // The group cannot be changed, yet it still shows its third item as the selected
                // one.
                EXPECT_FALSE(screen->TableMode->isEnabled());
                EXPECT_TRUE(screen->TableMode->Item(2)->isChecked());
                EXPECT_EQ(screen->WidthEdit->text(), "256");
                screen->BGColorEdit->setText("1");
                screen->CancelBtn->click();
            });
            // Pixel (127, 60) lies straight above the sheet's middle, on the line that the forward
            // press drew. If cancel had wiped the sheet, it would hold the initial entry again.
            EXPECT_NE(form->Workspace().Sheet().Pixel(127, 60), TSheet::kInitialEntry)
                << "cancel keeps the drawing";
            fromMenu('O', 'E', [&](QWidget* modal) {
                TScreenDlg* screen = as<TScreenDlg>(modal);
                // The 1 typed before the cancel must not linger: the dialog fills its field anew
                // from the workspace and shows 15.
                EXPECT_EQ(screen->BGColorEdit->text(), "15");
                screen->BGColorEdit->setText("1");
                screen->OkBtn->click();
            });
            // The same pixel now has the new background's entry, which shows both that the line is
            // gone and that the colour was taken.
            EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 60), TSheetPalette::EntryOfNumber(1));
            EXPECT_EQ(form->Components().Controls.SelBGColorLabel->text(), "1");
        }});
}

// Picks the snail in the character dialog and follows the choice to the turtle's state and to the
// loaded model.
TEST_F(DialogsTest, CharacterDialogSwitchesTheCharacterOnTheFloor)
{
    script({[&] {
        // The handler is set before the button is clicked, because the click opens a modal dialog
        // and does not come back until something has closed it.
        whenModal([&](QWidget* modal) {
            TShapeDlg* shape = as<TShapeDlg>(modal);
            EXPECT_EQ(shape->windowTitle(), QString::fromUtf8("Postać"));
            EXPECT_EQ(shape->size(), QSize(369, 191));
            EXPECT_EQ(shape->Pictures.SelImage->pos(), QPoint(24, 24)) << "the frame starts on the turtle";
            QLabel* snail = shape->Pictures.Images[1];
            QLabel* turtle = shape->Pictures.Images[2];
            // Portraits drawn from the characters' meshes: mostly filled, and each its own.
            const QImage snailPicture = snail->pixmap().toImage(), turtlePicture = turtle->pixmap().toImage();
            // Counts the pixels that are not fully transparent. An empty or failed portrait would
            // leave this near 0, far from the 1500 asked for.
            int drawn = 0;
            for (int y = 0; y < snailPicture.height(); ++y)
                for (int x = 0; x < snailPicture.width(); ++x)
                    drawn += qAlpha(snailPicture.pixel(x, y)) > 0;
            EXPECT_GT(drawn, 1500) << "a portrait of the snail";
            EXPECT_NE(snailPicture, turtlePicture);
            // Both portraits are saved among the test's output so that a person can look at them;
            // nothing below reads the files.
            snailPicture.save(testOutputPath("portrait-snail.png"));
            turtlePicture.save(testOutputPath("portrait-turtle.png"));
            QTest::mouseClick(snail, Qt::LeftButton, {}, QPoint(50, 50));
            // The frame moves at the click, before OK. The character on the floor is checked after
            // the dialog has closed.
            EXPECT_EQ(shape->Pictures.SelImage->pos(), snail->pos());
            shape->OkBtn->click();
        });
        form->Components().Controls.ShapeBtn->click();
        // The picture at index 1 leads to character 2, so the index in Images is not the
        // character's number.
        EXPECT_EQ(form->Workspace().Turtle().Character, 2);
        EXPECT_TRUE(form->Components().DXAnimation.Loaded());
    }});
    // Checked after the script has ended, so a failure box raised at any point while the character
    // was changed would show up here.
    EXPECT_TRUE(boxes.empty());
}

// Every settings dialog with the keyboard alone, by real key presses: it opens in its first
// field, Tab runs through the fields as they read and then OK and "Anuluj" and round again, Esc
// is "Anuluj"; opened again it starts at the top, and Enter is OK.
TEST_F(DialogsTest, SettingsDialogsTakeTheKeyboardInReadingOrder)
{
    script({[&] {
        // A radio group is one stop, on its selected item, whichever that is.
        form->Components().PenDlg->ModeState->SetItemIndex(2);
        form->Components().PenDlg->PenState->SetItemIndex(1);
        // One dialog with the fields Tab should visit, in order. OK and "Anuluj" are left out, as
        // the loop adds them to every row.
        struct Row {
            const char* name;
            TSettingsDlg* dialog;
            std::vector<QWidget*> fields;
        };
        const TDisplayDlg* display = form->Components().DisplayDlg;
        // The pen row names item 2 and item 1 because those were selected above; with other
        // selections Tab would stop on other buttons. The character row has no fields, so that
        // dialog is expected to open on OK.
        const Row rows[] = {
            {"pen", form->Components().PenDlg,
                {form->Components().PenDlg->ModeState->Item(2), form->Components().PenDlg->PenState->Item(1),
                    form->Components().PenDlg->WidthEdit, form->Components().PenDlg->ColorEdit}},
            {"turtle", form->Components().PosDlg,
                {form->Components().PosDlg->XPosEdit, form->Components().PosDlg->YPosEdit,
                    form->Components().PosDlg->DirEdit}},
            {"screen", form->Components().ScreenDlg, {form->Components().ScreenDlg->BGColorEdit}},
            {"display", form->Components().DisplayDlg,
                {display->CheckBoxes[0], display->CheckBoxes[1], display->CheckBoxes[2],
                    display->CheckBoxes[3], display->CheckBoxes[4]}},
            {"character", form->Components().ShapeDlg, {}},
            // The bevel around the open dialog's field and list is no row of its own.
            {"open", form->Components().OpenDlg,
                {form->Components().OpenDlg->FileName, form->Components().OpenDlg->NotebookList}},
            {"name", form->Components().SaveDlg, {form->Components().SaveDlg->FileName}},
        };
        // A name that keeps the rule, so that Enter closes the notebook's dialogs.
        form->Components().OpenDlg->FileName->setText("ala");
        form->Components().SaveDlg->FileName->setText("ala");
        // Real key presses arrive through the window system some time after they are sent, so the
        // focus is waited for and not read at once.
        const auto focusOn = [](QWidget* widget) {
            return waitFor([widget] { return QApplication::focusWidget() == widget; });
        };
        // Describes a widget for the failure messages by its class and, for a button, its text. It
        // takes null too, as there may be no focused widget at all.
        const auto name = [](QWidget* widget) {
            if (!widget)
                return std::string("nothing");
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            return widget->metaObject()->className() + (button ? " " + button->text().toStdString() : "");
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // The full round of stops for this dialog. For the screen dialog it is the colour
            // field, OK and "Anuluj", three in all.
            std::vector<QWidget*> chain = row.fields;
            chain.push_back(row.dialog->OkBtn);
            chain.push_back(row.dialog->CancelBtn);
            // Waits for the window to become active before it looks at the focus, since the keys
            // sent next go to whichever window is active.
            const auto opened = [&](QWidget* modal) {
                EXPECT_EQ(modal, row.dialog);
                EXPECT_TRUE(waitFor([modal] { return QApplication::activeWindow() == modal; }));
                EXPECT_TRUE(focusOn(chain[0])) << "opens in " << name(QApplication::focusWidget());
            };
            whenModal([&](QWidget* modal) {
                opened(modal);
                // Goes one stop beyond a full round. With three stops the presses 1 to 4 lead to
                // stops 1, 2, 0 and 1, which proves the wrap. It also leaves the focus away from
                // the first stop, so the second opening has to put it back.
                for (size_t stop = 1; stop <= chain.size() + 1; ++stop) {
                    xkey("Tab");
                    EXPECT_TRUE(focusOn(chain[stop % chain.size()]))
                        << "Tab " << stop << " goes to " << name(QApplication::focusWidget());
                }
                xkey("Escape");
                EXPECT_TRUE(waitFor([modal] { return !modal->isVisible(); }));
            });
            // ShowModal blocks here while the handler set above sends the keys, then returns the
            // dialog's answer.
            EXPECT_EQ(row.dialog->ShowModal(), win::idCancel) << "Esc";
            whenModal([&](QWidget* modal) {
                opened(modal);
                // Enter is pressed with the focus still on the first stop. Where that is a field,
                // the answer idOk shows that Enter need not be pressed on the OK button.
                xkey("Return");
                EXPECT_TRUE(waitFor([modal] { return !modal->isVisible(); }));
            });
            EXPECT_EQ(row.dialog->ShowModal(), win::idOk) << "Enter";
        }
    }});
}

// Lays a good picture on the sheet, then tries a broken one, and checks that the second leaves
// both a message with the file's name and the first picture in place.
TEST_F(DialogsTest, BackgroundPictureIsLaidOnTheSheetOrRefusedByName)
{
    // The process number in the name keeps test runs going on at the same time out of each other's
    // folder.
    const QString folder = QDir::tempPath() + QString("/oze-bg-%1").arg(QCoreApplication::applicationPid());
    QDir().mkpath(folder);
    QImage red(64, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + "/czerwony.png"));
    QFile broken(folder + "/zepsuty.bmp");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Begins with the two letters of a real bitmap file, but what follows is no bitmap header, so
    // reading it must fail.
    broken.write("BM not really a picture");
    // Closing writes out the buffered bytes, so the program finds the full contents when it opens
    // the file.
    broken.close();

    // Opens the file dialog from the menu, gives it the named file from the folder and accepts it.
    const auto pick = [&](const char* name) {
        fromMenu('E', 'U', [&, name](QWidget* modal) {
            auto* files = dynamic_cast<QFileDialog*>(modal);
            ASSERT_NE(files, nullptr);
            EXPECT_EQ(files->windowTitle(), QString::fromUtf8("Umieść tło"));
            EXPECT_TRUE(files->nameFilters().contains("Bitmaps (*.bmp)"));
            // Typed as a child types it into the name box, the whole path; the reused dialog's
            // list may still have the last pick selected, which would win over the typed name.
            for (QAbstractItemView* view : files->findChildren<QAbstractItemView*>())
                if (view->selectionModel())
                    view->clearSelection();
            auto* typed = files->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(typed, nullptr);
            // With the whole path typed, it does not matter which folder the dialog is showing.
            typed->setText(folder + "/" + name);
            // QFileDialog keeps accept protected, so it is called by name through Qt's meta-object
            // system.
            QMetaObject::invokeMethod(files, "accept");
        });
    };
    script({[&] {
        pick("czerwony.png");
        // The picture is 64 by 32 and covers the middle of the sheet, so its red is looked for at
        // (127, 127), while (10, 10) lies well outside it.
        EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 127), TSheetPalette::EntryOfNumber(1));
        EXPECT_EQ(form->Workspace().Sheet().Pixel(10, 10), TSheet::kInitialEntry)
            << "outside the picture the sheet stays";
        pick("zepsuty.bmp");
        // Exactly one box in all: the good picture raised none, and the broken one raised a single
        // message.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("zepsuty.bmp"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(form->Workspace().Sheet().Pixel(127, 127), TSheetPalette::EntryOfNumber(1))
            << "the sheet is as it was";
    }});
    QDir(folder).removeRecursively();
}

// Opens the about box, then the help window in three ways: from the menu, by F1 and by the tutor
// button.
TEST_F(DialogsTest, AboutBoxAndHelpWindows)
{
    script({[&] {
        fromMenu('C', 'O', [&](QWidget* modal) {
            TAboutDlg* about = as<TAboutDlg>(modal);
            EXPECT_EQ(about->ProgramLabel->text(), "Oze 3D");
            EXPECT_TRUE(about->VersionLabel->text().startsWith("Wersja "));
            for (const char* library : {"Qt", "Assimp", "FFmpeg", "Mesa"})
                EXPECT_TRUE(about->TextLabel->text().contains(library)) << library;
            about->OkBtn->click();
        });
        THelpWindow* help = form->Components().HelpWindow;
        // Esc puts the help away; F1 in the workspace window brings it as the menu does.
        const auto escCloses = [help] {
            // Esc goes to the active window, so the help must be active first; sent too early, the
            // key would reach another window.
            ASSERT_TRUE(waitFor([help] { return QApplication::activeWindow() == help; }));
            xkey("Escape");
            EXPECT_TRUE(waitFor([help] { return !help->isVisible(); }));
        };
        // Help is not handled as a modal dialog here: the menu is pressed without a handler, and
        // the window is then waited for while the workspace goes on.
        pressMenu('C', 'W');
        EXPECT_TRUE(waitFor([&] { return help->isVisible(); }));
        EXPECT_TRUE(help->windowTitle().contains("Pomoc"));
        escCloses();
        form->activateWindow();
        // Hiding the help does not by itself make the workspace active in time, so this is waited
        // for before F1 is sent.
        ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
        xkey("F1");
        EXPECT_TRUE(waitFor([&] { return help->isVisible(); })) << "F1";
        escCloses();
        form->Components().Controls.TutorBtn->trigger();
        EXPECT_TRUE(form->Components().HelpWindow->isVisible());
        // The help is closed again so that it does not stay open after the script's last step.
        form->Components().HelpWindow->close();
    }});
}

}  // namespace
