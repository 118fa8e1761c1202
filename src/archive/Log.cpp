/*
 * Defines the category with warnings as its threshold, so the readers' info-level refusals are
 * silent by default.
 */
#include "archive/Log.h"

namespace archive {

Q_LOGGING_CATEGORY(lcArchive, "oze.archive", QtWarningMsg)

}  // namespace archive
