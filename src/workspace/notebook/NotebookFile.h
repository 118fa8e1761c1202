#pragma once

#include "workspace/program/PageProgram.h"
#include "workspace/sheet/NotebookContent.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

// A notebook read from disk, or the message that says why it was refused. Nothing of a refused
// file reaches the caller, so the notebook on screen stays whole.
struct TNotebookRead {
    std::optional<TNotebookContent> Content;
    QString Message;
    // One per page, each Valid(), when the file keeps programs; empty for a first-version file,
    // whose pages are where their programs start.
    std::vector<TPageProgram> Programs;

    static TNotebookRead Refused(QString message) { return {std::nullopt, std::move(message), {}}; }
};

// Reads and writes one notebook file. The write goes to a temporary file in the same folder,
// is flushed to the disk and only then renamed over the old file, so a crash or a full disk
// leaves the last good notebook in place. Messages are Polish and name the notebook as `name`.
// Any thread; two writes of one path at once are not kept apart, but each lands whole.
class TNotebookFile {
public:
    // Creates the folder when missing. Programs as TNotebookFormat::Encode takes them. Empty on
    // success, else the message.
    static QString Write(const QString& path, const TNotebookContent& content,
        std::span<const TPageProgram> programs, const QString& name);
    static TNotebookRead Read(const QString& path, const QString& name);
};
