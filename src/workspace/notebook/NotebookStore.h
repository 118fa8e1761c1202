#pragma once

#include "workspace/notebook/NotebookFile.h"

#include <QDateTime>
#include <QString>

#include <vector>

// A saved notebook as the open dialog lists it.
struct TNotebookEntry {
    QString Name;  // the file's name without extension: the lower-cased notebook name
    QDateTime Modified;
    int PageCount = 0;  // 0 when the file's head is not a notebook's
    std::vector<uint8_t> FirstPage;  // the first page's 65,536 entries; empty with PageCount 0
};

// Where notebooks live: one file "<name>.zsz" per notebook in the folder KARTKI of the data
// folder (by default the program's AppDataLocation, which follows $XDG_DATA_HOME), named by
// TNotebookName::Key, so that saving, the existence check and opening all look at one path.
// The recovery copy is "odzysk.zsz" in the data folder itself, where no notebook name can reach.
// Holds only its folder: any thread, as TNotebookFile.
class TNotebookStore {
public:
    static constexpr const char* kFolderName = "KARTKI";
    static constexpr const char* kExtension = ".zsz";
    static constexpr const char* kRecoveryFileName = "odzysk.zsz";
    static constexpr const char* kRecoveryName = "(kopia z poprzedniej pracy)";

    static QString DefaultDataFolder();
    explicit TNotebookStore(QString dataFolder = DefaultDataFolder())
        : FDataFolder(std::move(dataFolder))
    {
    }

    QString Folder() const;
    // Empty for a name that breaks the name rule.
    QString PathOf(const QString& name) const;
    // Anything at the notebook's path counts, so that saving never replaces it unasked.
    bool Exists(const QString& name) const;
    // A name that breaks the rule is refused with the rule as the message. Programs as
    // TNotebookFormat::Encode takes them, and buttons and progress too.
    files::Result<void> Save(const QString& name, const TNotebookContent& content,
        std::span<const TPageProgram> programs, std::span<const TOwnButton> buttons = {},
        std::span<const TChallengeProgress> progress = {}) const;
    files::Result<TNotebookRead> Load(const QString& name) const;
    // Newest first; files whose names no notebook could have are left out.
    std::vector<TNotebookEntry> List() const;

    QString RecoveryPath() const;
    bool HasRecovery() const;
    files::Result<void> WriteRecovery(const TNotebookContent& content, std::span<const TPageProgram> programs,
        std::span<const TOwnButton> buttons = {}, std::span<const TChallengeProgress> progress = {}) const;
    files::Result<TNotebookRead> LoadRecovery() const;
    void RemoveRecovery() const;

private:
    QString FDataFolder;
};
