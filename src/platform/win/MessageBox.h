#pragma once

#include <functional>
#include <string>

namespace win {

// Button sets and icons, combined with | as the callers know them.
enum MessageBoxFlags : unsigned {
    mbOk = 0x00,
    mbOkCancel = 0x01,
    mbYesNoCancel = 0x03,
    mbYesNo = 0x04,
    mbRetryCancel = 0x05,
    mbIconStop = 0x10,
    mbIconQuestion = 0x20,
    mbIconExclamation = 0x30,
    mbIconInformation = 0x40,
};

// The answer codes every caller tests.
enum MessageBoxAnswer : int {
    idOk = 1,
    idCancel = 2,
    idRetry = 4,
    idYes = 6,
    idNo = 7,
};

struct MessageBoxRequest {
    std::string text;
    std::string caption;
    unsigned flags = 0;
};

// Shows a modal box with the text, caption, buttons and icon of the flags and returns the
// button pressed. Texts are UTF-8. Every message box of the programs goes through here.
int messageBox(const std::string& text, const std::string& caption, unsigned flags);

// Lets tests (and tools without a display) answer the boxes instead of a person.
// While a responder is installed no window is shown; an empty function removes it.
using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;
void setMessageBoxResponder(MessageBoxResponder responder);

// Sees every box as it comes, before it is shown or answered: reading aloud reads it out there.
// One at a time; an empty function removes it. Main thread only.
using MessageBoxObserver = std::function<void(const MessageBoxRequest&)>;
void setMessageBoxObserver(MessageBoxObserver observer);

}  // namespace win
