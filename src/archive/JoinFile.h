#pragma once

#include "platform/files/Result.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Reader of a resource archive (its layout is in archive/JoinFormat.h).
// The file is opened and closed again by every call, never held open between calls. Refusals carry
// no message, as only the caller knows what the archive was for; each is logged in "oze.archive".
class TJoinFile {
public:
    // Only the first three characters of the magic are compared.
    explicit TJoinFile(const char* magic);
    ~TJoinFile();
    TJoinFile(const TJoinFile&) = delete;
    TJoinFile& operator=(const TJoinFile&) = delete;

    // Forgets the loaded directory.
    void Close();
    // Loads the directory of the named archive. On a file that cannot be opened the old
    // directory stays; on any other failure none is left loaded.
    files::Result<void> Open(const std::string& archiveName);
    // Reads the first entry called `name` (case-insensitive for A-Z). `size` is written once the
    // entry is found and `data` once its buffer is made; the buffer is the caller's even when
    // reading the bytes into it then fails.
    files::Result<void> Read(const std::string& name, std::unique_ptr<uint8_t[]>& data, int32_t& size) const;

    int32_t EntryCount() const { return Count; }

private:
    struct Entry {
        std::string name;  // as stored, up to its NUL
        bool nameEnded;  // false when the 16-byte field holds no NUL
        int32_t offset;
        int32_t size;
    };

    char Magic[4] = {};
    int32_t Count = 0;
    std::vector<Entry> Directory;
    std::string ArchiveName;
};
