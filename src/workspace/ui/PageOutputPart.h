#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QMainWindow;
class TWorkspace;
struct TMainComponents;

// The notebook's pages off the screen: printed with their programs, exported as pictures, and the
// shown page's program written as text.
class TPageOutputPart : public QObject {
public:
    TPageOutputPart(QMainWindow& window, TMainComponents& components, const TWorkspace& workspace);

    void Print();
    void ExportPictures();
    void ExportProgram();
    // The export's file name the child chose in the save dialog, the shown page's own name offered.
    std::optional<QString> AskExportName(const char* caption, const char* filter, const char* suffix) const;

private:
    QString NotebookName() const;
    void Tell(const QString& text) const;

    QMainWindow& FWindow;
    TMainComponents& FComponents;
    const TWorkspace& FWorkspace;
};
