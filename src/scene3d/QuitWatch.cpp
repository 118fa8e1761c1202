#include "QuitWatch.h"

#include <QCoreApplication>
#include <QEvent>

TQuitWatch::TQuitWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool TQuitWatch::Take()
{
    const bool quit = FQuit;
    FQuit = false;
    return quit;
}

bool TQuitWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit && watched == QCoreApplication::instance())
        FQuit = true;  // noticed, not taken: the application still ends its own loop on it
    return false;
}
