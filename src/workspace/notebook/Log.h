#pragma once

#include <QLoggingCategory>

// The developer's log of this layer, "oze.workspace.notebook": each refused notebook with its reason. Debug
// and info are off until QT_LOGGING_RULES turns them on; warnings are on, as Qt has them. Any thread.
Q_DECLARE_LOGGING_CATEGORY(lcNotebook)
