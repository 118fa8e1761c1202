#pragma once

#include <QLoggingCategory>

namespace xreader {

// The developer's log of this layer, "oze.xreader": the model reader program: failures, limits reached, time
// taken. Debug and info are off until QT_LOGGING_RULES turns them on; warnings are on, as Qt has them. Any
// thread.
Q_DECLARE_LOGGING_CATEGORY(lcXReader)

}  // namespace xreader
