/*
 * Defines the media log category, with warnings as its default threshold.
 */
#include "platform/media/Log.h"

namespace media {

Q_LOGGING_CATEGORY(lcMedia, "oze.media", QtWarningMsg)

}  // namespace media
