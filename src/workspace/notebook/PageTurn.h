#pragma once

#include <QString>

// What a page button did. A message means the button was refused and nothing changed: show it
// (title TNotebook::kMessageTitle, OK button, exclamation icon). PageShown: another page is shown
// now, whose record the window is to show.
struct TPageTurn {
    QString Message;
    bool PageShown = false;
};
