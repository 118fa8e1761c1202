/*
 * Defines the notebook's logging category, with warnings and above enabled by default.
 */
#include "workspace/notebook/Log.h"

Q_LOGGING_CATEGORY(lcNotebook, "oze.workspace.notebook", QtWarningMsg)
