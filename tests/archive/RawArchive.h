#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Builds archive bytes by hand, so that the tests can also write what a correct writer never would.
struct RawArchive {
    std::vector<uint8_t> bytes;

    RawArchive& raw(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    RawArchive& i32(int32_t value) { return u32(static_cast<uint32_t>(value)); }
    RawArchive& u32(uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(value >> shift));
        return *this;
    }
    // A 16-byte name field: the name cut or padded with NULs (16 bytes of name leave no NUL).
    RawArchive& nameField(const std::string& name)
    {
        std::string field = name;
        field.resize(16, '\0');
        return raw(field);
    }
    // A resource archive's directory entry.
    RawArchive& entry(const std::string& name, int32_t offset, int32_t size)
    {
        return nameField(name).i32(offset).i32(size);
    }
    // A texture archive's directory entry.
    RawArchive& textureEntry(const std::string& name, uint32_t offset) { return nameField(name).u32(offset); }

    void writeTo(const std::string& path) const
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};
