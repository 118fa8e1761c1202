#pragma once

#include <QString>

// What the window is to do after a notebook button. A message means the button was refused and
// nothing changed: show it (title TNotebook::kMessageTitle, OK button, exclamation icon).
// PageShown: the sheet and the turtle record now hold another page, so the floor texture must
// take the sheet and the status bar be refreshed. Whether the notebook changed is not the
// button's to say: the window compares the notebook before and after.
struct TPageAction {
    QString Message;
    bool PageShown = false;
};
