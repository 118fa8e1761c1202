#pragma once

#include <QLoggingCategory>

namespace archive {

// The developer's log of this layer, "oze.archive": archives and entries refused, and why. Debug
// and info are off until QT_LOGGING_RULES turns them on; warnings are on, as Qt has them. Any
// thread.
Q_DECLARE_LOGGING_CATEGORY(lcArchive)

}  // namespace archive
