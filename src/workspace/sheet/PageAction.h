#pragma once

#include <QString>

// What the window is to do after a notebook button. A message means the button was refused and
// nothing changed: show it (title TNotebook::kMessageTitle, OK button, exclamation icon).
// PageShown: the sheet and the turtle record now hold another page, so the floor texture must
// take the sheet and the status bar be refreshed. NotebookModified: a page was added, which the
// notebook's save question on closing depends on.
struct TPageAction {
    QString Message;
    bool PageShown = false;
    bool NotebookModified = false;
};
