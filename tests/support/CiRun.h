#pragma once

#include <QByteArray>
#include <QtGlobal>

// True where the environment says CI=true. A test that cannot make its check on this machine
// skips elsewhere, but fails there with its reason: a skip in CI would hide a check nobody made.
inline bool ciRun()
{
    return qgetenv("CI") == "true";
}
