/*
 * Maps notebook names to files in one folder, and lists, checks, saves and loads them. Save, Load
 * and Exists get their path from PathOf, whose empty answer means a refused name; the actual
 * reading and writing of a whole notebook is left to TNotebookFile. The recovery copy has a fixed
 * path and goes round the name rule. Nothing is cached, so each call looks at the disk anew.
 */
#include "workspace/notebook/NotebookStore.h"

#include "workspace/notebook/Log.h"
#include "workspace/notebook/NotebookFormat.h"
#include "workspace/notebook/NotebookName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

TNotebookEntry ReadEntry(const QFileInfo& info)
{
    // A file that cannot be opened or previewed still gives an entry, with PageCount 0 and no
    // pixels, so it stays in the list.
    TNotebookEntry entry;
    entry.Name = info.completeBaseName();
    entry.Modified = info.lastModified();
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return entry;
    if (auto preview = TNotebookFormat::Preview(file.read(TNotebookFormat::kPreviewSize))) {
        entry.PageCount = preview->PageCount;
        entry.FirstPage = std::move(preview->FirstPage.Pixels);
    }
    return entry;
}

files::Refusal BadName(const QString& name)
{
    qCInfo(lcNotebook).noquote() << "notebook name" << name << "refused: it breaks the name rule";
    return {QString::fromUtf8(TNotebookName::kRuleText), QStringLiteral("the name breaks the name rule")};
}

}  // namespace

QString TNotebookStore::DefaultDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString TNotebookStore::Folder() const
{
    return FDataFolder + "/" + kFolderName;
}

QString TNotebookStore::PathOf(const QString& name) const
{
    const QString key = TNotebookName::Key(name);
    // "Ala" and "ala" both give the file "ala.zsz". The empty answer has to be tested before use,
    // as it names no file.
    return key.isEmpty() ? QString() : Folder() + "/" + key + kExtension;
}

bool TNotebookStore::Exists(const QString& name) const
{
    const QString path = PathOf(name);
    return !path.isEmpty() && QFileInfo::exists(path);
}

files::Result<void> TNotebookStore::Save(const QString& name, const TNotebookContent& content,
    std::span<const TPageProgram> programs, std::span<const TOwnButton> buttons,
    std::span<const TChallengeProgress> progress) const
{
    const QString path = PathOf(name);
    if (path.isEmpty())
        return BadName(name);
    // The path comes from the lower-cased key, but the name handed on keeps the capitals as typed.
    return TNotebookFile::Write(path, content, programs, TNotebookName::Normalized(name), buttons, progress);
}

files::Result<TNotebookRead> TNotebookStore::Load(const QString& name) const
{
    const QString path = PathOf(name);
    if (path.isEmpty())
        return BadName(name);
    return TNotebookFile::Read(path, TNotebookName::Normalized(name));
}

std::vector<TNotebookEntry> TNotebookStore::List() const
{
    std::vector<TNotebookEntry> entries;
    const QDir folder(Folder());
    const QString pattern = QString("*") + kExtension;
    for (const QFileInfo& info : folder.entryInfoList({pattern}, QDir::Files | QDir::Readable)) {
        const QString name = info.completeBaseName();
        // A file is listed when its name is already its own key, so that opening it by that name
        // leads back to the same file. "Ala.zsz" is left out: its key is "ala", and PathOf would
        // point to "ala.zsz".
        if (TNotebookName::Key(name) == name)
            entries.push_back(ReadEntry(info));
    }
    std::sort(entries.begin(), entries.end(), [](const TNotebookEntry& a, const TNotebookEntry& b) {
        // Files with equal times are ordered by name, which keeps the list the same from one call
        // to the next.
        return a.Modified != b.Modified ? a.Modified > b.Modified : a.Name < b.Name;
    });
    return entries;
}

QString TNotebookStore::RecoveryPath() const
{
    // This is outside Folder(), so List does not show it, and a notebook named "odzysk" has its
    // own file in the KARTKI folder.
    return FDataFolder + "/" + kRecoveryFileName;
}

bool TNotebookStore::HasRecovery() const
{
    return QFileInfo::exists(RecoveryPath());
}

files::Result<void> TNotebookStore::WriteRecovery(const TNotebookContent& content,
    std::span<const TPageProgram> programs, std::span<const TOwnButton> buttons,
    std::span<const TChallengeProgress> progress) const
{
    // kRecoveryName has spaces and brackets, which Save would refuse, so the copy is written
    // directly.
    return TNotebookFile::Write(
        RecoveryPath(), content, programs, QString::fromUtf8(kRecoveryName), buttons, progress);
}

files::Result<TNotebookRead> TNotebookStore::LoadRecovery() const
{
    return TNotebookFile::Read(RecoveryPath(), QString::fromUtf8(kRecoveryName));
}

void TNotebookStore::RemoveRecovery() const
{
    QFile::remove(RecoveryPath());
}
