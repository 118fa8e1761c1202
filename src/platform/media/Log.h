#pragma once

#include <QLoggingCategory>

namespace media {

// The developer's log of this layer, "oze.media": a film's sound, the clock's source, sound stalls and queue
// fill. Debug and info are off until QT_LOGGING_RULES turns them on; warnings are on, as Qt has them. Any
// thread.
Q_DECLARE_LOGGING_CATEGORY(lcMedia)

}  // namespace media
