/*
 * Turns a challenge into the bytes of its file and back, and carries those bytes to and from the
 * disk. Write lays down the payload first, because the header before it needs the payload's length
 * and checksum; Read goes the other way, proving the header against the bytes before ReadPayload
 * takes a single field. Load and Save add just the disk work around these two, so a rule of the
 * format belongs in Read and Write. Failure travels as a value: a Refusal with the child's
 * sentence and a reason for the log, or an empty vector from Write.
 */
#include "workspace/challenges/ChallengeFile.h"

#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/NotebookRecords.h"

#include "platform/files/LittleEndianReader.h"
#include "platform/files/LittleEndianWriter.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// The category starts at warnings, so the qCInfo lines below stay silent until logging rules turn
// it on.
Q_LOGGING_CATEGORY(lcChallenges, "oze.workspace.challenges", QtWarningMsg)

using files::LittleEndianReader;
using files::LittleEndianWriter;

// Why bytes are not a challenge; each has its sentence for the child.
enum class TFault { Empty, NotChallenge, NewerVersion, Truncated, Damaged };

QString FaultText(TFault fault)
{
    switch (fault) {
    case TFault::Empty:
        return QString::fromUtf8("Plik zadania jest pusty i nie można go otworzyć.");
    case TFault::NotChallenge:
        return QString::fromUtf8("Ten plik nie jest zadaniem programu OZE 3D i nie można go otworzyć.");
    case TFault::NewerVersion:
        return QString::fromUtf8(
            "Zadanie zostało zapisane przez nowszą wersję programu i nie można go otworzyć.");
    case TFault::Truncated:
        return QString::fromUtf8("Plik zadania jest niepełny (został ucięty) i nie można go otworzyć.");
    case TFault::Damaged:
        // Damaged shares the return after the switch, so the function gives a sentence even for a
        // value outside the enum.
        break;
    }
    return QString::fromUtf8("Plik zadania jest uszkodzony i nie można go otworzyć.");
}

files::Refusal Refused(TFault fault, const char* reason)
{
    return {FaultText(fault), QString::fromUtf8(reason)};
}

QByteArrayView ViewOf(std::span<const uint8_t> bytes)
{
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

void WriteText(LittleEndianWriter& out, const QString& text)
{
    // The length counts UTF-8 bytes, not characters: "Żółw" is 4 characters but 7 bytes. The
    // narrowing to u16 loses nothing, since Write calls this after Valid(), which caps the longest
    // text at 2000 bytes.
    const QByteArray utf8 = text.toUtf8();
    out.u16(static_cast<uint16_t>(utf8.size()));
    out.bytes(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), static_cast<size_t>(utf8.size())));
}

// A text of at most maxBytes that is UTF-8 to the last byte; nothing otherwise. What else a text
// may hold, TChallenge::Valid() says.
std::optional<QString> ReadText(LittleEndianReader& in, int maxBytes)
{
    const auto length = in.u16();
    if (!length || *length > maxBytes)
        return std::nullopt;
    const auto bytes = in.bytes(*length);
    if (!bytes)
        return std::nullopt;
    const QByteArrayView utf8 = ViewOf(*bytes);
    // fromUtf8 puts a replacement character in place of a bad sequence instead of failing, so the
    // text is encoded again and compared: a lone byte 0xFF would come back as three other bytes
    // and be refused.
    const QString text = QString::fromUtf8(utf8);
    if (text.toUtf8() != utf8)
        return std::nullopt;
    return text;
}

// The payload after the header's checks.
files::Result<TChallenge> ReadPayload(std::span<const uint8_t> payload)
{
    LittleEndianReader in(payload);
    TChallenge challenge;
    const auto title = ReadText(in, TChallenge::kMaxTitleBytes);
    // Each text starts where the one before it ended, so a failed one stops the chain and the test
    // of note alone covers all three.
    const auto goal = title ? ReadText(in, TChallenge::kMaxGoalBytes) : std::nullopt;
    const auto note = goal ? ReadText(in, TChallenge::kMaxNoteBytes) : std::nullopt;
    if (!note)
        return Refused(TFault::Damaged, "a text too long, not UTF-8 or cut short");
    challenge.Title = *title;
    challenge.Goal = *goal;
    challenge.TeacherNote = *note;
    // This check lets the state be read and the count be dereferenced below without a test of
    // each.
    if (in.remaining() < size_t{TNotebookRecords::kStateSize} + 4)
        return Refused(TFault::Damaged, "the start or the action count cut short");
    challenge.Start = TNotebookRecords::ReadState(in);
    const uint32_t count = *in.u32();
    if (count == 0)
        return Refused(TFault::Damaged, "no target actions");
    if (count > static_cast<uint32_t>(TChallenge::kMaxActions))
        return Refused(TFault::Damaged, "too many actions");
    // Each action takes at least its kind byte: a count the bytes cannot hold is refused before
    // anything is made for it.
    if (count > in.remaining())
        return Refused(TFault::Damaged, "more actions counted than the bytes hold");
    challenge.Target.resize(count);
    for (TAction& action : challenge.Target)
        if (!TNotebookRecords::ReadAction(in, action, true))
            return Refused(TFault::Damaged, "an action unknown, out of range or cut short");
    if (in.remaining() != 0)
        return Refused(TFault::Damaged, "bytes after the last action");
    // Runs last, when every field is filled: the readers above check form and lengths, while rules
    // such as a title on one line are Valid()'s.
    if (!challenge.Valid())
        return Refused(TFault::Damaged, "a text or the start out of range");
    return challenge;
}

files::Refusal LoadFailure(const QString& path, const files::Refusal& refusal)
{
    qCInfo(lcChallenges).noquote() << "challenge" << QDir::toNativeSeparators(path)
                                   << "refused:" << refusal.reason;
    return refusal;
}

files::Refusal SaveFailure(const QString& path, const QString& why, const QString& reason)
{
    qCInfo(lcChallenges).noquote() << "challenge" << QDir::toNativeSeparators(path)
                                   << "not written:" << reason;
    return {QString::fromUtf8("Nie można zapisać zadania: %1.").arg(why), reason};
}

}  // namespace

files::Result<TChallenge> TChallengeFile::Read(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return Refused(TFault::Empty, "no bytes");
    // A file of 5 bytes is no challenge, while one of 12 that opens with the magic is a challenge
    // cut short. Eight bytes are compared because the array's ninth is the string's closing null,
    // which the file does not hold.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 8) != 0)
        return Refused(TFault::NotChallenge, "not a challenge");
    if (bytes.size() < size_t{kHeaderSize})
        return Refused(TFault::Truncated, "the header cut short");
    LittleEndianReader head(bytes.subspan(8, kHeaderSize - 8));
    const uint32_t version = *head.u32();
    const uint32_t length = *head.u32();
    const uint32_t checksum = *head.u32();
    // Judged before the length and the checksum, so a file from a newer version gets its own
    // message even if those fields would fail here.
    if (version > kVersion)
        return Refused(TFault::NewerVersion, "written by a newer version");
    if (version == 0 || length > static_cast<uint32_t>(kMaxFileSize - kHeaderSize))
        return Refused(TFault::Damaged, "version 0 or a payload past the limit");
    const std::span<const uint8_t> rest = bytes.subspan(kHeaderSize);
    if (rest.size() < length)
        return Refused(TFault::Truncated, "the payload cut short");
    if (rest.size() > length)
        return Refused(TFault::Damaged, "bytes after the payload");
    if (TCrc32::Of(ViewOf(rest)) != checksum)
        return Refused(TFault::Damaged, "a wrong checksum");
    return ReadPayload(rest);
}

std::vector<uint8_t> TChallengeFile::Write(const TChallenge& challenge)
{
    if (!challenge.Valid())
        return {};
    std::vector<uint8_t> payload;
    LittleEndianWriter body(payload);
    WriteText(body, challenge.Title);
    WriteText(body, challenge.Goal);
    WriteText(body, challenge.TeacherNote);
    TNotebookRecords::WriteState(body, challenge.Start);
    body.u32(static_cast<uint32_t>(challenge.Target.size()));
    // Starts with the header and what the payload holds so far: texts, start and count. ActionSize
    // has to match what WriteAction writes, or the limit is checked against the wrong number.
    size_t size = kHeaderSize + payload.size();
    for (const TAction& action : challenge.Target)
        size += TNotebookRecords::ActionSize(action);
    // Checked before the actions are written: a target of pictures could take gigabytes.
    if (size > size_t{kMaxFileSize})
        return {};
    for (const TAction& action : challenge.Target)
        TNotebookRecords::WriteAction(body, action);

    std::vector<uint8_t> file;
    file.reserve(kHeaderSize + payload.size());
    LittleEndianWriter out(file);
    out.bytes(std::span(reinterpret_cast<const uint8_t*>(kMagic), 8));
    out.u32(kVersion);
    out.u32(static_cast<uint32_t>(payload.size()));
    out.u32(TCrc32::Of(ViewOf(payload)));
    out.bytes(payload);
    return file;
}

files::Result<TChallenge> TChallengeFile::Load(const QString& path)
{
    const QFileInfo info(path);
    // A pipe or a device in the file's place would hold the caller in open() for ever.
    if (!info.isFile())
        return LoadFailure(path, {QString::fromUtf8("Nie ma takiego pliku zadania."), "no such file"});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadFailure(path,
            {QString::fromUtf8("Nie można odczytać pliku zadania: brak uprawnień lub błąd odczytu."),
                file.errorString()});
    // One byte past the largest challenge is enough to tell that a file is too long.
    const QByteArray bytes = file.read(std::min<qint64>(file.size(), kMaxFileSize) + 1);
    if (file.error() != QFileDevice::NoError)
        return LoadFailure(
            path, {QString::fromUtf8("Nie można odczytać pliku zadania: błąd odczytu."), file.errorString()});
    // A file past the limit arrives one byte over it, 8,388,609 bytes. Its payload may claim at
    // most 8,388,588 after the 20 of the header, so Read finds a byte left over and refuses it
    // there at the latest.
    files::Result<TChallenge> read
        = Read(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<size_t>(bytes.size())));
    if (!read)
        return LoadFailure(path, read.refusal());
    return read;
}

files::Result<void> TChallengeFile::Save(const QString& path, const TChallenge& challenge)
{
    const std::vector<uint8_t> bytes = Write(challenge);
    // No written challenge is empty, as the header alone takes 20 bytes, so an empty result can
    // only mean a refusal.
    if (bytes.empty())
        return SaveFailure(path, QString::fromUtf8("zadanie jest za duże albo jego teksty są za długie"),
            QStringLiteral("the challenge is not Valid() or beyond the format's size"));
    const QString folder = QFileInfo(path).absolutePath();
    // Comes before the open, since QSaveFile puts its temporary file in this folder; mkpath also
    // succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        return SaveFailure(path,
            QString::fromUtf8("nie można utworzyć katalogu %1").arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("the folder cannot be made"));
    QSaveFile file(path);
    // Writing straight into the old file would put it at risk: refuse instead.
    file.setDirectWriteFallback(false);
    const auto size = static_cast<qint64>(bytes.size());
    if (!file.open(QIODevice::WriteOnly))
        return SaveFailure(
            path, QString::fromUtf8("błąd zapisu pliku (%1)").arg(file.errorString()), file.errorString());
    // Qt counts a write cut short by a full disk as written; only the count tells.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size)
        file.cancelWriting();
    // After cancelWriting commit returns false, so a short write ends here too, with the old file
    // untouched.
    if (!file.commit())
        return SaveFailure(
            path, QString::fromUtf8("błąd zapisu pliku (%1)").arg(file.errorString()), file.errorString());
    return {};
}
