#pragma once

#include <QString>

namespace helpdocs {

// Writes the two help documents of turtle3d into helpFolder/Oze and helpFolder/OzeLess, each
// folder emptied first so that nothing of an older version stays. Needs a QGuiApplication.
// Throws std::runtime_error on failure.
void writeHelpDocuments(const QString& helpFolder);

}  // namespace helpdocs
