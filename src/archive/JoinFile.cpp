/*
 * Loads an archive's directory into memory and fetches single entries by name. Open() checks the
 * magic and the entry count before it fills Directory; Read() searches that list, opens the
 * archive again through the remembered ArchiveName and copies the entry's bytes into a new buffer.
 * Open() has to succeed first, as Read() finds nothing in an empty Directory. Refusals pass
 * through two helpers that log the reason and hand it back in the result.
 */
#include "JoinFile.h"

#include "archive/AsciiCase.h"
#include "archive/FileReads.h"
#include "archive/JoinFormat.h"
#include "archive/Log.h"
#include "platform/files/DataFile.h"
#include "platform/files/LittleEndianReader.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

namespace join = archive::join;
using files::File;

// The lookup key is lowered by the user's locale; stored names only on A-Z. So a stored
// name with an upper-case non-ASCII letter is never found, which the archives never hold.
std::string lowerByLocale(const std::string& text)
{
    return QLocale::system().toLower(QString::fromUtf8(text)).toUtf8().toStdString();
}

files::Refusal Refused(const std::string& archiveName, const char* reason)
{
    qCInfo(archive::lcArchive).noquote()
        << "archive" << QString::fromStdString(archiveName) << "refused:" << reason;
    return {{}, QString::fromUtf8(reason)};
}

files::Refusal EntryRefused(const std::string& archiveName, const std::string& name, const char* reason)
{
    qCInfo(archive::lcArchive).noquote() << "entry" << QString::fromStdString(name) << "of archive"
                                         << QString::fromStdString(archiveName) << "refused:" << reason;
    return {{}, QString::fromUtf8(reason)};
}

}  // namespace

TJoinFile::TJoinFile(const char* magic)
{
    // A null magic counts as an empty one. strncpy adds no NUL after three full characters, so the
    // next line sets it.
    std::strncpy(Magic, magic ? magic : "", join::ComparedMagicSize);
    Magic[join::ComparedMagicSize] = '\0';
}

TJoinFile::~TJoinFile()
{
    Close();
}

void TJoinFile::Close()
{
    Directory.clear();
    // clear() keeps the capacity; this asks for the memory back as well.
    Directory.shrink_to_fit();
    Count = 0;
}

files::Result<void> TJoinFile::Open(const std::string& archiveName)
{
    ArchiveName = archiveName;
    File file = files::openDataFile(ArchiveName);
    if (!file)
        return Refused(ArchiveName, "cannot be opened as a regular file");
    Close();

    const long size = archive::fileSize(file.get());
    // An unknown size, -1, is refused here too. The cast keeps the comparison signed; as size_t,
    // -1 would pass for a huge file.
    const auto header = size < static_cast<long>(join::HeaderSize)
        ? std::nullopt
        : archive::readBytes(file.get(), join::HeaderSize);
    if (!header)
        return Refused(ArchiveName, "shorter than its header");
    files::LittleEndianReader headerReader(*header);
    // The header is exactly 8 bytes, 4 of magic and 4 of count, so neither read from it can come
    // back empty.
    const auto magic = headerReader.bytes(join::MagicSize);
    if (std::strncmp(reinterpret_cast<const char*>(magic->data()), Magic, join::ComparedMagicSize) != 0)
        return Refused(ArchiveName, "another kind of archive");

    // A count the file cannot hold is refused before anything is allocated for it.
    const int32_t count = *headerReader.i32();
    // A file of 56 bytes has 48 after its header, room for 2 entries of 24 bytes; a count of 3 is
    // refused. A count of 0 passes and loads an empty directory.
    if (count < 0
        || count > (size - static_cast<long>(join::HeaderSize)) / static_cast<long>(join::EntrySize))
        return Refused(ArchiveName, "a count of entries the file cannot hold");
    const auto raw = archive::readBytes(file.get(), static_cast<size_t>(count) * join::EntrySize);
    if (!raw)
        return Refused(ArchiveName, "the directory cannot be read");

    files::LittleEndianReader entries(*raw);
    Directory.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const files::NameField name = *entries.name(join::NameSize);
        const int32_t offset = *entries.i32();
        // The offset is stored before the size, and each read moves the reader on, so this order
        // must stay.
        Directory.push_back({name.name, name.ended, offset, *entries.i32()});
    }
    Count = count;
    return {};
}

files::Result<void> TJoinFile::Read(
    const std::string& name, std::unique_ptr<uint8_t[]>& data, int32_t& size) const
{
    const std::string key = lowerByLocale(name);
    File file = files::openDataFile(ArchiveName);
    if (!file)
        return EntryRefused(ArchiveName, name, "the archive cannot be opened as a regular file");

    const Entry* found = nullptr;
    // The scan follows directory order, so the first of several equal names wins. A name that
    // fills its field without a NUL is never matched.
    for (const Entry& entry : Directory) {
        if (entry.nameEnded && archive::lowerAsciiLetters(entry.name) == key) {
            found = &entry;
            break;
        }
    }
    if (!found)
        return EntryRefused(ArchiveName, name, "no such entry");
    size = found->size;
    if (found->offset < 0 || found->size < 0)
        return EntryRefused(ArchiveName, name, "a negative offset or size");

    // A size larger than the whole file can never be read; refuse it before allocating.
    const long length = archive::fileSize(file.get());
    // This bounds the allocation, not the position: an entry that starts inside the file but runs
    // past its end passes here and fails as a short read below.
    if (length < 0 || found->size > length)
        return EntryRefused(ArchiveName, name, "larger than the archive");

    data = std::make_unique<uint8_t[]>(static_cast<size_t>(found->size));
    // An entry of size 0 reads 0 bytes, which counts as success.
    if (std::fseek(file.get(), found->offset, SEEK_SET) != 0
        || std::fread(data.get(), 1, static_cast<size_t>(found->size), file.get())
            != static_cast<size_t>(found->size))
        return EntryRefused(ArchiveName, name, "its bytes cannot be read");
    return {};
}
