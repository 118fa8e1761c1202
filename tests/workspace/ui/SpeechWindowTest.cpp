// Reading aloud through the real window, with a voice that records what it is asked to say:
// hints when the pointer rests on a control or the keyboard reaches it, own buttons made later
// too, each new line of the program and the line the keyboard chooses, every message box; and a
// machine where nothing speaks Polish.
#include "RecordingVoice.h"
#include "WorkspaceWindow.h"

#include "workspace/ui/OwnButtonsRow.h"
#include "workspace/ui/ProgramPanel.h"

#include <QAction>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {

class SpeechWindowTest : public FreshNotebooksTest {
protected:
    RecordingVoice& useVoice(QString whyNot = {})
    {
        auto voice = std::make_unique<RecordingVoice>(std::move(whyNot));
        RecordingVoice& kept = *voice;
        form->Parts().ReadAloud.UseVoice(std::move(voice));
        return kept;
    }
    QAction& item() const { return *form->Components().Controls.ReadAloudMenu; }

    // The event Qt sends a control when the pointer rests on it.
    static void hover(QWidget* control)
    {
        QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &rest);
    }
    static void focus(QWidget* control)
    {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(control, &in);
    }
};

TEST_F(SpeechWindowTest, WhileOnHintsNewLinesAndBoxesAreSaid)
{
    RecordingVoice& voice = useVoice();
    ASSERT_TRUE(item().isEnabled());
    ASSERT_FALSE(item().isChecked());
    QToolButton* forward = form->Components().Controls.ForwardBtn;
    const QString boxText = QString::fromUtf8("Nie udało się zapisać zeszytu.");

    script({
        [&] {
            // Off: silent.
            hover(forward);
            forward->click();
        },
        [&] {
            win::messageBox(boxText.toStdString(), "Oze 3D", win::mbOk);
            EXPECT_TRUE(voice.Said.isEmpty()) << voice.Said.join(" | ").toStdString();
            item().trigger();
            ASSERT_TRUE(item().isChecked());
            hover(forward);
            focus(form->Components().Controls.ForwardTrack);
            hover(form->Components().Controls.ColorImage);
            forward->click();
        },
        [&] { win::messageBox(boxText.toStdString(), "Oze 3D", win::mbOk); },
    });

    // The hint may carry more words (a key, say) after the button's own. Closing asks about
    // saving, and that box is read too.
    ASSERT_EQ(voice.Said.size(), 6) << voice.Said.join(" | ").toStdString();
    EXPECT_TRUE(voice.Said[0].startsWith(QString::fromUtf8("Naprzód"))) << voice.Said[0].toStdString();
    EXPECT_EQ(voice.Said[1], QString::fromUtf8("Naprzód 100"));  // the slider: its command and value
    EXPECT_EQ(voice.Said[2], QString::fromUtf8("Kolory pisaka"));
    EXPECT_EQ(voice.Said[3], QString::fromUtf8("Naprzód 100"));  // the program's new line
    EXPECT_EQ(voice.Said[4], boxText);
    EXPECT_EQ(voice.Said[5], QString::fromUtf8(TNotebookDocument::kAskSaveText));
    EXPECT_EQ(form->Workspace().Notebook().Shown().Count(), 2);

    // Remembered: the window's next voice finds it on; then off again for whoever runs next.
    useVoice();
    EXPECT_TRUE(item().isChecked());
    item().trigger();
    useVoice();
    EXPECT_FALSE(item().isChecked());
}

// The watch on hints covers controls made after the window: the child's own buttons. In the
// program's lines the keyboard reaches, each line it chooses is said.
TEST_F(SpeechWindowTest, OwnButtonsAndTheLineTheKeyboardChoosesAreSaid)
{
    RecordingVoice& voice = useVoice();
    TMainControls& c = form->Components().Controls;
    QListView* lines = c.ProgramPanel->Lines;
    scriptAtRest({
        [&] {
            form->activateWindow();
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));
            form->Parts().Program.Toggle();
            c.ForwardBtn->click();
        },
        [&] { c.RightBtn->click(); },
        [&] {
            lines->selectionModel()->select(lines->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
            nameOwnButton("krok");
            c.OwnButtonsRow->MakeBtn->click();
            ASSERT_EQ(c.OwnButtonsRow->Buttons.size(), 1u);
            form->activateWindow();
            ASSERT_TRUE(waitFor([&] { return QApplication::activeWindow() == form.get(); }));

            item().trigger();
            hover(c.OwnButtonsRow->Buttons[0]);
            lines->setFocus(Qt::TabFocusReason);
            lines->setCurrentIndex(lines->model()->index(0, 0));
            QTest::keyClick(lines, Qt::Key_Down);
            item().trigger();
            form->Parts().Program.Toggle();  // hidden again, as the next test expects the window to start
        },
    });

    ASSERT_GE(voice.Said.size(), 2) << voice.Said.join(" | ").toStdString();
    EXPECT_TRUE(voice.Said.front().startsWith(QString::fromUtf8("Mój przycisk krok")))
        << voice.Said.front().toStdString();
    EXPECT_EQ(voice.Said.back(), QString::fromUtf8("W prawo 90")) << voice.Said.join(" | ").toStdString();
}

TEST_F(SpeechWindowTest, WithoutAPolishVoiceTheItemIsGreyAndSaysWhy)
{
    const QString why = QString::fromUtf8("Syntezator mowy nie ma głosu polskiego");
    RecordingVoice& voice = useVoice(why);
    EXPECT_FALSE(item().isEnabled());
    EXPECT_FALSE(item().isChecked());
    EXPECT_EQ(item().statusTip(), why);
    EXPECT_EQ(item().toolTip(), why);

    script({[&] { form->Components().Controls.ForwardBtn->click(); },
        [&] { form->Components().Controls.RightBtn->click(); }});
    EXPECT_EQ(form->Workspace().Notebook().Shown().Count(), 2);
    EXPECT_TRUE(voice.Said.isEmpty());
}

// The sound output going away: reading that was on turns off and a box says why, once; the item
// is grey with the reason meanwhile. The child's choice is kept: reading comes back on with the
// output. Reading that was off just goes grey.
TEST_F(SpeechWindowTest, TheSoundOutputGoingAwayTurnsReadingOffAndSaysWhy)
{
    const QString why = QString::fromUtf8("Brak wyjścia dźwięku: podłącz głośniki lub słuchawki");
    RecordingVoice& voice = useVoice();
    script({[&] {
        item().trigger();
        ASSERT_TRUE(item().isChecked());
        voice.SetWhyNot(why);
        EXPECT_FALSE(item().isEnabled());
        EXPECT_FALSE(item().isChecked());
        EXPECT_EQ(item().toolTip(), why);
        EXPECT_EQ(item().statusTip(), why);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(QString::fromStdString(boxes[0].text), why);
        EXPECT_TRUE(voice.Said.isEmpty()) << "nothing to hear it with";

        voice.SetWhyNot({});
        EXPECT_TRUE(item().isEnabled());
        EXPECT_TRUE(item().isChecked());
        item().trigger();
        voice.SetWhyNot(why);
        EXPECT_FALSE(item().isEnabled());
        EXPECT_EQ(boxes.size(), 1u) << "reading was off: nothing to tell";
    }});
}

}  // namespace
