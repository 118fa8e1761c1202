#include "workspace/notebook/NotebookFile.h"

#include "workspace/notebook/Log.h"
#include "workspace/notebook/NotebookFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>

namespace {

// The notebook's name in a message, in Polish quotes: a name is a word of its own ("pełny",
// "nowy") and would otherwise read as part of the sentence.
QString Quoted(const QString& name)
{
    return QString::fromUtf8("„%1”").arg(name);
}

// `why` is the Polish part of the message, `reason` the developer's.
files::Refusal SaveFailure(
    const QString& path, const QString& name, const QString& why, const QString& reason)
{
    qCInfo(lcNotebook).noquote() << "notebook" << QDir::toNativeSeparators(path) << "not written:" << reason;
    return {QString::fromUtf8("Nie można zapisać zeszytu %1: %2. Rysunki pozostają na ekranie.")
                .arg(Quoted(name), why),
        reason};
}

// Qt reports a full disk as a resource error; a folder we may not write in shows in its
// permissions; otherwise the free space tells whether the disk filled up on the way.
QString WhyNotWritten(const QSaveFile& file, const QString& folder, qsizetype size)
{
    const QString noSpace = QString::fromUtf8("brak miejsca na dysku");
    if (file.error() == QFileDevice::ResourceError)
        return noSpace;
    if (!QFileInfo(folder).isWritable())
        return QString::fromUtf8("brak uprawnień do zapisu w katalogu %1")
            .arg(QDir::toNativeSeparators(folder));
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() < size)
        return noSpace;
    return QString::fromUtf8("błąd zapisu pliku (%1)").arg(file.errorString());
}

// `reason` is for the developer's log; `what` is the Polish message, %1 the notebook's name.
files::Refusal ReadFailure(const QString& path, const char* reason, const QString& name, const QString& what)
{
    qCInfo(lcNotebook).noquote() << "notebook" << QDir::toNativeSeparators(path) << "refused:" << reason;
    return {what.arg(Quoted(name)) + QString::fromUtf8(" Zeszyt na ekranie pozostaje bez zmian."),
        QString::fromUtf8(reason)};
}

const char* FaultReason(TNotebookFault fault)
{
    switch (fault) {
    case TNotebookFault::Empty:
        return "no bytes";
    case TNotebookFault::NotNotebook:
        return "not a notebook";
    case TNotebookFault::NewerVersion:
        return "written by a newer version";
    case TNotebookFault::Truncated:
        return "cut short";
    case TNotebookFault::Damaged:
    case TNotebookFault::None:
        break;
    }
    return "checksum or layout does not hold";
}

QString FaultText(TNotebookFault fault)
{
    switch (fault) {
    case TNotebookFault::Empty:
        return QString::fromUtf8("Zeszyt %1 jest pusty i nie można go otworzyć.");
    case TNotebookFault::NotNotebook:
        return QString::fromUtf8(
            "Plik zeszytu %1 nie jest zeszytem programu OZE 3D i nie można go otworzyć.");
    case TNotebookFault::NewerVersion:
        return QString::fromUtf8(
            "Zeszyt %1 został zapisany przez nowszą wersję programu i nie można go otworzyć.");
    case TNotebookFault::Truncated:
        return QString::fromUtf8("Zeszyt %1 jest niepełny (plik został ucięty) i nie można go otworzyć.");
    case TNotebookFault::Damaged:
    case TNotebookFault::None:
        break;
    }
    return QString::fromUtf8("Zeszyt %1 jest uszkodzony i nie można go otworzyć.");
}

}  // namespace

files::Result<void> TNotebookFile::Write(const QString& path, const TNotebookContent& content,
    std::span<const TPageProgram> programs, const QString& name, std::span<const TOwnButton> buttons,
    std::span<const TChallengeProgress> progress)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return SaveFailure(path, name,
            QString::fromUtf8("nie można utworzyć katalogu %1").arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("the folder cannot be made"));
    const QByteArray bytes = TNotebookFormat::Encode(content, programs, buttons, progress);
    if (bytes.isEmpty())
        return SaveFailure(path, name, QString::fromUtf8("zeszyt jest za duży"),
            QStringLiteral("the notebook is beyond the format's sizes"));
    QSaveFile file(path);
    // Writing straight into the old file would put it at risk: refuse instead.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailure(path, name, WhyNotWritten(file, folder, bytes.size()), file.errorString());
    // Qt counts a write cut short by a full disk as written; only the count tells.
    if (file.write(bytes) != bytes.size())
        file.cancelWriting();
    if (!file.commit())
        return SaveFailure(path, name, WhyNotWritten(file, folder, bytes.size()), file.errorString());
    return {};
}

files::Result<TNotebookRead> TNotebookFile::Read(const QString& path, const QString& name)
{
    const QFileInfo info(path);
    if (!info.exists())
        return ReadFailure(path, "no such file", name, QString::fromUtf8("Nie ma zeszytu o nazwie %1."));
    if (info.isDir())
        return ReadFailure(path, "a folder", name,
            QString::fromUtf8("Nie można odczytać zeszytu %1: w jego miejscu jest katalog."));
    // A pipe or a device in the notebook's place would hold the window in open() for ever.
    if (!info.isFile())
        return ReadFailure(path, "not a regular file", name,
            QString::fromUtf8("Nie można odczytać zeszytu %1: to nie jest zwykły plik."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString why = info.isReadable() ? QString::fromUtf8("błąd odczytu pliku")
                                              : QString::fromUtf8("brak uprawnień do odczytu");
        return ReadFailure(path, qUtf8Printable(file.errorString()), name,
            QString::fromUtf8("Nie można odczytać zeszytu %1: ") + why + ".");
    }
    // One byte past the largest notebook is enough to tell that a file is too long; a read
    // allocates all it may take, so a small file is not given the largest notebook's room.
    const QByteArray bytes = file.read(std::min<qint64>(file.size(), TNotebookFormat::kMaxFileSize) + 1);
    if (file.error() != QFileDevice::NoError)
        return ReadFailure(path, qUtf8Printable(file.errorString()), name,
            QString::fromUtf8("Nie można odczytać zeszytu %1: błąd odczytu pliku."));
    TDecodedNotebook decoded = TNotebookFormat::Decode(bytes);
    if (decoded.Fault != TNotebookFault::None)
        return ReadFailure(path, FaultReason(decoded.Fault), name, FaultText(decoded.Fault));
    return TNotebookRead{std::move(decoded.Content), std::move(decoded.Programs), std::move(decoded.Buttons),
        std::move(decoded.Progress)};
}
