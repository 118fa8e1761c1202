/*
 * Defines the logging category with warnings as its lowest enabled level.
 */
#include "platform/xreader/Log.h"

namespace xreader {

Q_LOGGING_CATEGORY(lcXReader, "oze.xreader", QtWarningMsg)

}  // namespace xreader
