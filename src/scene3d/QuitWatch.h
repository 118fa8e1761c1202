#pragma once

#include <QObject>

// Notices Qt's own requests to end the program (QCoreApplication::quit, the last window
// closed), which arrive as a quit event for the application and not through our own quit
// request, so that the frame loop's pump can end the loop on them too. The request stays
// noticed until taken, also when it came before the loop began.
class TQuitWatch : public QObject {
public:
    // Watches the application's events; without an application there is nothing to notice.
    TQuitWatch();
    // True once after each quit event.
    bool Take();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FQuit = false;
};
