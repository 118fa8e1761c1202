#pragma once

#include <QLoggingCategory>

namespace sound {

// The developer's log of this layer, "oze.sound": the sound device and the buffers it refuses. Debug and info
// are off until QT_LOGGING_RULES turns them on; warnings are on, as Qt has them. Any thread.
Q_DECLARE_LOGGING_CATEGORY(lcSound)

}  // namespace sound
