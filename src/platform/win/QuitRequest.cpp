/*
 * Keeps one pending quit in two unlocked variables; a second postQuit() before takeQuit() replaces
 * the exit code of the first.
 */
#include "QuitRequest.h"

#include <QCoreApplication>

namespace win {
namespace {
bool posted = false;
int postedCode = 0;
}  // namespace

void postQuit(int exitCode)
{
    posted = true;
    postedCode = exitCode;
    if (QCoreApplication::instance())
        QCoreApplication::exit(exitCode);
}

bool takeQuit(int* exitCode)
{
    if (!posted)
        return false;
    posted = false;
    if (exitCode)
        *exitCode = postedCode;
    return true;
}

}  // namespace win
