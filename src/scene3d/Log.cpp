/*
 * Defines the components' log category, which shows warnings and worse by default.
 */
#include "scene3d/Log.h"

Q_LOGGING_CATEGORY(lcScene3d, "oze.scene3d", QtWarningMsg)
