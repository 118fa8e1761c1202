/*
 * Each call makes its own QSettings over the same INI file.
 */
#include "WindowChoices.h"

#include "workspace/notebook/NotebookStore.h"

#include <QDir>

QSettings WindowChoices()
{
    return QSettings(
        QDir(TNotebookStore::DefaultDataFolder()).filePath("turtle3d.ini"), QSettings::IniFormat);
}
