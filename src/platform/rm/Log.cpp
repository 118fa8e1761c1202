/*
 * Defines the logging category, with warnings and above on by default.
 */
#include "platform/rm/Log.h"

namespace rm {

Q_LOGGING_CATEGORY(lcRm, "oze.rm", QtWarningMsg)

}  // namespace rm
