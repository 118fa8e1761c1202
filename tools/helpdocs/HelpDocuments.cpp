/*
 * Builds the two help documents and writes each into its own subfolder, deleting the old subfolder
 * first and leaving it to the writer to make it anew.
 */
#include "HelpDocuments.h"

#include "IntroDocument.h"
#include "TeacherDocument.h"

#include "workspace/lessons/Lessons.h"

#include <QDir>

#include <stdexcept>

namespace helpdocs {

namespace {

void writeInto(const QDir& help, const QString& name, const DocumentWriter& document)
{
    QDir folder(help.filePath(name));
    if (folder.exists() && !folder.removeRecursively())
        throw std::runtime_error("cannot empty " + folder.path().toStdString());
    document.write(folder.path());
}

}  // namespace

void writeHelpDocuments(const QString& helpFolder)
{
    const QDir help(helpFolder);
    // The document is built before writeInto runs, so a failure while building leaves the old
    // folder untouched.
    writeInto(help, "Oze", introDocument());
    writeInto(help, "OzeLess", teacherDocument(lessons::all()));
}

}  // namespace helpdocs
