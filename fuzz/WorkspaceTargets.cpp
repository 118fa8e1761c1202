// Files the child chooses in the workspace: background pictures, notebooks and challenges.
#include "FuzzTargets.h"
#include "ScratchFile.h"

#include "workspace/challenges/ChallengeFile.h"
#include "workspace/notebook/Crc32.h"
#include "workspace/notebook/NotebookFile.h"
#include "workspace/notebook/NotebookFormat.h"
#include "workspace/sheet/BackgroundPicture.h"

#include <QByteArray>
#include <QtEndian>

namespace fuzz {

void backgroundPicture(Input input)
{
    needApplication();
    // No extension: the picture's kind is taken from its bytes, whatever the dialog offered.
    const QString path = QString::fromStdString(scratchFile("picture", input));
    TSheet sheet;
    const files::Result<void> laid = TBackgroundPicture::LoadBackgroundPicture(path, {}, sheet);
    if (!laid && laid.refusal().message.isEmpty())
        fault("a picture refused without a message");
}

namespace {

// The bytes as the payload of a header that holds, after the file's magic: the fuzzer gets past
// the checksum.
QByteArray Sealed(QByteArrayView payload, uint32_t version, const char* magic = TNotebookFormat::kMagic)
{
    QByteArray file(magic, 8);
    const auto append32 = [&file](uint32_t value) {
        const uint32_t little = qToLittleEndian(value);
        file.append(reinterpret_cast<const char*>(&little), 4);
    };
    append32(version);
    append32(static_cast<uint32_t>(payload.size()));
    append32(TCrc32::Of(payload));
    file.append(payload);
    return file;
}

void CheckRead(const QByteArray& file, uint32_t version)
{
    const TDecodedNotebook decoded = TNotebookFormat::Decode(file);
    if (decoded.Fault != TNotebookFault::None)
        return;
    const TNotebookContent& content = decoded.Content;
    if (!content.Valid())
        fault("a notebook read without its pages");
    const size_t programs = version == 1 ? 0 : content.Pages.size();
    if (decoded.Programs.size() != programs)
        fault("a notebook read without a program for each page");
    for (const TPageProgram& program : decoded.Programs)
        if (!program.Valid())
            fault("a notebook read with a program it could not have written");
    if (!TOwnButtons::Valid(decoded.Buttons) || (version < 3 && !decoded.Buttons.empty()))
        fault("a notebook read with own buttons it could not have written");
    if (!TProgressBook::Valid(decoded.Progress) || (version < 4 && !decoded.Progress.empty()))
        fault("a notebook read with challenge progress it could not have written");
    const auto preview = TNotebookFormat::Preview(file);
    if (!preview || preview->PageCount != static_cast<int>(content.Pages.size())
        || preview->FirstPage.Pixels != content.Pages[0].Pixels)
        fault("a notebook whose preview is not its first page");
    // Written and read again, the notebook is the same to the last bit.
    const QByteArray again
        = TNotebookFormat::Encode(content, decoded.Programs, decoded.Buttons, decoded.Progress);
    const TDecodedNotebook reread = TNotebookFormat::Decode(again);
    if (reread.Fault != TNotebookFault::None)
        fault("a notebook read that cannot be read again once written");
    if (reread.Buttons != decoded.Buttons || reread.Progress != decoded.Progress
        || TNotebookFormat::Encode(reread.Content, reread.Programs, reread.Buttons, reread.Progress) != again)
        fault("a notebook that changes when it is written again");
}

}  // namespace

void notebook(Input input)
{
    const QByteArrayView bytes(input.data(), static_cast<qsizetype>(input.size()));
    TNotebookFormat::Decode(bytes);
    TNotebookFormat::Preview(bytes);

    for (uint32_t version = 1; version <= TNotebookFormat::kVersion; ++version)
        CheckRead(Sealed(bytes, version), version);

    // Opened from disk, as the child's open dialog does: a refusal always says why.
    const QByteArray file = Sealed(bytes, TNotebookFormat::kVersion);
    const files::Result<TNotebookRead> read = TNotebookFile::Read(
        QString::fromStdString(scratchFile(
            "zeszyt.oze", {reinterpret_cast<const uint8_t*>(file.data()), static_cast<size_t>(file.size())})),
        "zeszyt");
    if (!read && read.refusal().message.isEmpty())
        fault("a notebook refused without a message");
}

void challenge(Input input)
{
    // The fuzzer's bytes as they are, and then as the payload of a header that holds.
    if (const files::Result<TChallenge> raw = TChallengeFile::Read(input);
        !raw && raw.refusal().message.isEmpty())
        fault("a challenge refused without a message");
    const QByteArray file = Sealed(QByteArrayView(input.data(), static_cast<qsizetype>(input.size())),
        TChallengeFile::kVersion, TChallengeFile::kMagic);
    const std::span<const uint8_t> sealed(
        reinterpret_cast<const uint8_t*>(file.data()), static_cast<size_t>(file.size()));
    const files::Result<TChallenge> read = TChallengeFile::Read(sealed);
    if (read) {
        if (!read->Valid())
            fault("a challenge read that could not have been written");
        // Written and read again, the challenge is the same to the last bit.
        const std::vector<uint8_t> again = TChallengeFile::Write(*read);
        const files::Result<TChallenge> reread = TChallengeFile::Read(again);
        if (!reread || !(*reread == *read) || TChallengeFile::Write(*reread) != again)
            fault("a challenge that changes when it is written again");
    } else if (read.refusal().message.isEmpty()) {
        fault("a challenge refused without a message");
    }

    // Opened from disk, as a double-click does: a refusal always says why.
    const files::Result<TChallenge> loaded
        = TChallengeFile::Load(QString::fromStdString(scratchFile("zadanie.zadanie", sealed)));
    if (!loaded && loaded.refusal().message.isEmpty())
        fault("a challenge refused from disk without a message");
}

}  // namespace fuzz
