/*
 * Defines the sheet's log category; messages below warning level are off by default.
 */
#include "workspace/sheet/Log.h"

Q_LOGGING_CATEGORY(lcSheet, "oze.workspace.sheet", QtWarningMsg)
