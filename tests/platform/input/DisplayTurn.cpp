/*
 * Takes an exclusive lock on a temporary file named after the display, waiting in the constructor
 * until it is free.
 */
#include "DisplayTurn.h"

#include <QDir>
#include <QString>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DisplayTurn::DisplayTurn()
{
    // A slash would make the name a directory path.
    const QString display = qEnvironmentVariable("DISPLAY").replace(QLatin1Char('/'), QLatin1Char('_'));
    const QByteArray path = (QDir::tempPath() + QStringLiteral("/turtle3d-display%1.lock").arg(display)).toLocal8Bit();
    lock_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock_ >= 0)
        ::flock(lock_, LOCK_EX);
}

DisplayTurn::~DisplayTurn()
{
    // Closing the descriptor releases the lock.
    if (lock_ >= 0)
        ::close(lock_);
}
