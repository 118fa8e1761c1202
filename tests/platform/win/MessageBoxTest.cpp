// Shows real boxes and presses their buttons the way a person would.
#include "platform/win/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the box showed while it was up, copied out because the box is gone once showAndPress
// returns.
struct Pressed {
    std::vector<std::string> buttons;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Presses the button with the given text (or closes with Esc when empty) once the box is up.
int showAndPress(
    const std::string& text, const std::string& caption, unsigned flags, const QString& press, Pressed& seen)
{
    // messageBox does not return until the box is closed, so the press is queued beforehand and
    // runs in the box's own event loop. The references stay valid because this function is still
    // waiting in messageBox at that moment.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons.push_back(b->text().toStdString());
        }
        if (press.isEmpty()) {
            // Rejecting the dialog is what Esc does, so this path shows which code a box gives
            // when no button was pressed.
            box->reject();
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == press)
                b->click();
        }
    });
    return win::messageBox(text, caption, flags);
}

TEST(MessageBoxTest, ButtonsAnswerWithTheirCodes)
{
    struct Case {
        unsigned flags;
        QString press;
        int answer;
        QMessageBox::Icon icon;
    };
    // Closing without a button depends on the set of buttons: with Yes, No and Cancel it answers
    // idCancel, but with OK alone it answers idOk. The labels are matched as shown on screen, in
    // Polish.
    const Case cases[] = {
        {win::mbOk | win::mbIconStop, "OK", win::idOk, QMessageBox::Critical},
        {win::mbYesNoCancel | win::mbIconQuestion, "Tak", win::idYes, QMessageBox::Question},
        {win::mbYesNoCancel | win::mbIconQuestion, "Nie", win::idNo, QMessageBox::Question},
        {win::mbYesNoCancel | win::mbIconQuestion, "Anuluj", win::idCancel, QMessageBox::Question},
        {win::mbYesNoCancel | win::mbIconQuestion, "", win::idCancel, QMessageBox::Question},
        {win::mbYesNo | win::mbIconQuestion, "Nie", win::idNo, QMessageBox::Question},
        {win::mbRetryCancel | win::mbIconStop, "Anuluj", win::idCancel, QMessageBox::Critical},
        {win::mbRetryCancel | win::mbIconStop, "Ponów", win::idRetry, QMessageBox::Critical},
        {win::mbOk | win::mbIconInformation, "", win::idOk, QMessageBox::Information},
    };
    for (const Case& c : cases) {
        Pressed seen;
        EXPECT_EQ(showAndPress("Czy chcesz je zachować?", "OZE 3D", c.flags, c.press, seen), c.answer)
            << c.flags << " " << c.press.toStdString();
        EXPECT_EQ(seen.title, "OZE 3D");
        EXPECT_EQ(seen.text, "Czy chcesz je zachować?");
        EXPECT_EQ(seen.icon, c.icon);
    }
}

// With a responder set, the request goes to it and its return value becomes the answer. Nothing
// here is queued to close a window, so a real box would leave the test waiting.
TEST(MessageBoxTest, ResponderAnswersWithoutAWindow)
{
    win::MessageBoxRequest asked;
    win::setMessageBoxResponder([&](const win::MessageBoxRequest& r) {
        asked = r;
        return win::idNo;
    });
    EXPECT_EQ(win::messageBox("tekst", "UWAGA", win::mbYesNo), win::idNo);
    EXPECT_EQ(asked.text, "tekst");
    EXPECT_EQ(asked.caption, "UWAGA");
    EXPECT_EQ(asked.flags, unsigned(win::mbYesNo));
    // The responder holds a reference to the local request, so it must be removed before the test
    // returns; otherwise a later box would write to a variable that no longer exists.
    win::setMessageBoxResponder({});
}

}  // namespace
