#include "JoinFile.h"

#include "platform/files/DataFile.h"

#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kHeaderSize = 8;
constexpr int kEntrySize = 24;
constexpr int kNameSize = 16;

using files::File;

long fileSize(std::FILE* f)
{
    if (std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    const long size = std::ftell(f);
    return std::fseek(f, 0, SEEK_SET) == 0 ? size : -1;
}

bool readExactly(std::FILE* f, void* buffer, size_t size)
{
    return std::fread(buffer, 1, size, f) == size;
}

int32_t littleEndian32(const uint8_t* p)
{
    return static_cast<int32_t>(
        uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// The lookup key is lowered by the user's locale; stored names only on A-Z. So a stored
// name with an upper-case non-ASCII letter is never found, which the archives never hold.
std::string lowerByLocale(const std::string& text)
{
    return QLocale::system().toLower(QString::fromUtf8(text)).toUtf8().toStdString();
}

std::string lowerAsciiLetters(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

TJoinFile::TJoinFile(const char* magic)
{
    std::strncpy(Magic, magic ? magic : "", 3);
    Magic[3] = '\0';
}

TJoinFile::~TJoinFile()
{
    Close();
}

void TJoinFile::Close()
{
    Directory.clear();
    Directory.shrink_to_fit();
    Count = 0;
}

bool TJoinFile::Open(const std::string& archiveName)
{
    ArchiveName = archiveName;
    File file = files::openDataFile(ArchiveName);
    if (!file)
        return false;
    Close();

    const long size = fileSize(file.get());
    uint8_t header[kHeaderSize];
    if (size < kHeaderSize || !readExactly(file.get(), header, kHeaderSize))
        return false;
    if (std::strncmp(reinterpret_cast<const char*>(header), Magic, 3) != 0)
        return false;

    // A count the file cannot hold is refused before anything is allocated for it.
    const int32_t count = littleEndian32(header + 4);
    if (count < 0 || count > (size - kHeaderSize) / kEntrySize)
        return false;

    std::vector<uint8_t> raw(static_cast<size_t>(count) * kEntrySize);
    if (!readExactly(file.get(), raw.data(), raw.size()))
        return false;

    Directory.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* record = raw.data() + static_cast<size_t>(i) * kEntrySize;
        const auto* name = reinterpret_cast<const char*>(record);
        const size_t length = strnlen(name, kNameSize);
        Directory.push_back({std::string(name, length), length < kNameSize,
            littleEndian32(record + kNameSize), littleEndian32(record + kNameSize + 4)});
    }
    Count = count;
    return true;
}

bool TJoinFile::Read(const std::string& name, std::unique_ptr<uint8_t[]>& data, int32_t& size) const
{
    const std::string key = lowerByLocale(name);
    File file = files::openDataFile(ArchiveName);
    if (!file)
        return false;

    const Entry* found = nullptr;
    for (const Entry& entry : Directory) {
        if (entry.nameEnded && lowerAsciiLetters(entry.name) == key) {
            found = &entry;
            break;
        }
    }
    if (!found)
        return false;
    size = found->size;
    if (found->offset < 0 || found->size < 0)
        return false;

    // A size larger than the whole file can never be read; refuse it before allocating.
    const long length = fileSize(file.get());
    if (length < 0 || found->size > length)
        return false;

    data = std::make_unique<uint8_t[]>(static_cast<size_t>(found->size));
    return std::fseek(file.get(), found->offset, SEEK_SET) == 0
        && readExactly(file.get(), data.get(), static_cast<size_t>(found->size));
}
