/*
 * Defines the sound log category, silent below warnings by default.
 */
#include "platform/sound/Log.h"

namespace sound {

Q_LOGGING_CATEGORY(lcSound, "oze.sound", QtWarningMsg)

}  // namespace sound
