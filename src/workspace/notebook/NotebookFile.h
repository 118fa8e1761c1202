#pragma once

#include "platform/files/Result.h"
#include "workspace/notebook/ChallengeProgress.h"
#include "workspace/notebook/NotebookContent.h"
#include "workspace/notebook/OwnButtons.h"
#include "workspace/program/PageProgram.h"

#include <QString>

#include <span>
#include <vector>

// A notebook read from disk. Nothing of a refused file reaches the caller, so the notebook on
// screen stays whole.
struct TNotebookRead {
    TNotebookContent Content;
    // One per page, each Valid(), when the file keeps programs; empty for a first-version file,
    // whose pages are where their programs start.
    std::vector<TPageProgram> Programs;
    // The notebook's own buttons; none from a file older than the third version.
    std::vector<TOwnButton> Buttons;
    // The challenges' progress; none from a file older than the fourth version.
    std::vector<TChallengeProgress> Progress;
};

// Reads and writes one notebook file. The write goes to a temporary file in the same folder,
// is flushed to the disk and only then renamed over the old file, so a crash or a full disk
// leaves the last good notebook in place. Refusals' messages name the notebook as `name`; each
// refusal is logged in "oze.workspace.notebook". Any thread; two writes of one path at once are not kept
// apart, but each lands whole.
class TNotebookFile {
public:
    // Creates the folder when missing. Programs, buttons and progress as TNotebookFormat::Encode
    // takes them.
    static files::Result<void> Write(const QString& path, const TNotebookContent& content,
        std::span<const TPageProgram> programs, const QString& name, std::span<const TOwnButton> buttons = {},
        std::span<const TChallengeProgress> progress = {});
    static files::Result<TNotebookRead> Read(const QString& path, const QString& name);
};
