// Files the child chooses in the workspace: background pictures and notebooks.
#include "FuzzTargets.h"
#include "ScratchFile.h"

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
    TBackgroundPicture::LoadBackgroundPicture(path, {}, sheet);
}

void notebook(Input input)
{
    const QByteArrayView bytes(input.data(), static_cast<qsizetype>(input.size()));
    TNotebookFormat::Decode(bytes);
    TNotebookFormat::Preview(bytes);

    // The input again as the payload of a header that holds: the fuzzer gets past the checksum.
    QByteArray file(TNotebookFormat::kMagic, 8);
    const auto append32 = [&file](uint32_t value) {
        const uint32_t little = qToLittleEndian(value);
        file.append(reinterpret_cast<const char*>(&little), 4);
    };
    append32(TNotebookFormat::kVersion);
    append32(static_cast<uint32_t>(input.size()));
    append32(TCrc32::Of(bytes));
    file.append(bytes);
    const TDecodedNotebook decoded = TNotebookFormat::Decode(file);
    // Opened from disk, as the child's open dialog does: a refusal always says why.
    const TNotebookRead read = TNotebookFile::Read(
        QString::fromStdString(scratchFile(
            "zeszyt.oze", {reinterpret_cast<const uint8_t*>(file.data()), static_cast<size_t>(file.size())})),
        "zeszyt");
    if (!read.Content && read.Message.isEmpty())
        fault("a notebook refused without a message");
    if (decoded.Fault != TNotebookFault::None)
        return;
    if (!decoded.Content.Valid())
        fault("a notebook read without its pages");
    if (TNotebookFormat::Decode(TNotebookFormat::Encode(decoded.Content)).Fault != TNotebookFault::None)
        fault("a notebook read that cannot be read again once written");
}

}  // namespace fuzz
