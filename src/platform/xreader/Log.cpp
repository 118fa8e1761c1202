#include "platform/xreader/Log.h"

namespace rm {

Q_LOGGING_CATEGORY(lcXReader, "oze.xreader", QtWarningMsg)

}  // namespace rm
