/*
 * Turns a flag word into a modal Qt message box and the clicked button into an answer code.
 * messageBox() first tells the observer, then lets an installed responder answer, and builds a
 * window only when there is none. Both hooks are program-wide and have no lock, so they must not
 * be replaced on one thread while another shows a box.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace win {
namespace {

// Built at first use, so a hook can be installed even while other static objects are still being
// constructed.
MessageBoxResponder& responder()
{
    static MessageBoxResponder installed;
    return installed;
}

MessageBoxObserver& observer()
{
    static MessageBoxObserver installed;
    return installed;
}

struct ButtonSpec {
    const char* text;
    QMessageBox::ButtonRole role;
    int answer;
};

// The order of the entries matters: messageBox() makes the first one the default and the last one
// the answer to Esc. For flags 0x24 the low four bits are 4, which gives Tak and Nie, so Esc
// answers idNo. An unlisted value gets a single OK.
std::vector<ButtonSpec> buttonsFor(unsigned flags)
{
    switch (flags & 0x0F) {
    case mbOkCancel:
        return {{"OK", QMessageBox::AcceptRole, idOk}, {"Anuluj", QMessageBox::RejectRole, idCancel}};
    case mbYesNoCancel:
        return {{"Tak", QMessageBox::YesRole, idYes}, {"Nie", QMessageBox::NoRole, idNo},
            {"Anuluj", QMessageBox::RejectRole, idCancel}};
    case mbYesNo:
        return {{"Tak", QMessageBox::YesRole, idYes}, {"Nie", QMessageBox::NoRole, idNo}};
    case mbRetryCancel:
        return {{"Ponów", QMessageBox::AcceptRole, idRetry}, {"Anuluj", QMessageBox::RejectRole, idCancel}};
    default:
        return {{"OK", QMessageBox::AcceptRole, idOk}};
    }
}

// These four bits hold one value, not separate switches: 0x30 is the exclamation icon, not stop
// and question together.
QMessageBox::Icon iconFor(unsigned flags)
{
    switch (flags & 0xF0) {
    case mbIconStop:
        return QMessageBox::Critical;
    case mbIconQuestion:
        return QMessageBox::Question;
    case mbIconExclamation:
        return QMessageBox::Warning;
    case mbIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

}  // namespace

void setMessageBoxResponder(MessageBoxResponder r)
{
    responder() = std::move(r);
}

void setMessageBoxObserver(MessageBoxObserver o)
{
    observer() = std::move(o);
}

int messageBox(const std::string& text, const std::string& caption, unsigned flags)
{
    if (observer())
        observer()({text, caption, flags});
    if (responder())
        return responder()({text, caption, flags});

    QMessageBox box(iconFor(flags), QString::fromStdString(caption), QString::fromStdString(text),
        QMessageBox::NoButton, QApplication::activeWindow());
    const std::vector<ButtonSpec> specs = buttonsFor(flags);
    // The box owns the buttons, so these pointers hold only until it is destroyed on return.
    std::vector<std::pair<QAbstractButton*, int>> answers;
    for (const ButtonSpec& button : specs)
        answers.emplace_back(box.addButton(QString::fromUtf8(button.text), button.role), button.answer);
    box.setDefaultButton(static_cast<QPushButton*>(answers.front().first));
    // Closing the box with Esc or the title bar is the cautious answer the callers expect: Cancel
    // where there is one, otherwise the only or the last button.
    box.setEscapeButton(answers.back().first);
    box.exec();

    // The buttons are custom ones, so the click is recognised by its pointer and not by the result
    // of exec().
    for (const auto& [button, answer] : answers) {
        if (box.clickedButton() == button)
            return answer;
    }
    return answers.back().second;
}

}  // namespace win
