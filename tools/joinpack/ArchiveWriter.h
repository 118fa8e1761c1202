#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes a resource archive that TJoinFile reads (archive/JoinFormat.h): magic, entry count, the
// directory in the order the entries were added, then each entry's bytes in the same order.
class ArchiveWriter {
public:
    explicit ArchiveWriter(std::string magic);

    // Names are at most 15 bytes (the field keeps a NUL); throws std::invalid_argument otherwise.
    void add(const std::string& name, std::vector<uint8_t> data);
    std::vector<uint8_t> bytes() const;
    // Throws std::runtime_error when the file cannot be written.
    void write(const std::string& path) const;

private:
    struct Entry {
        std::string name;
        std::vector<uint8_t> data;
    };
    std::string magic_;
    std::vector<Entry> entries_;
};
