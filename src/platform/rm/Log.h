#pragma once

#include <QLoggingCategory>

namespace rm {

// The developer's log of this layer, "oze.rm": the renderer the device got and any fallback, shader compile
// and link logs, models read. Debug and info are off until QT_LOGGING_RULES turns them on; warnings are on,
// as Qt has them. Any thread.
Q_DECLARE_LOGGING_CATEGORY(lcRm)

}  // namespace rm
