#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

// Reads a texture archive held in memory the way the texture loader reads the file: the count,
// the directory, and blocks each starting with a BMP file. Decoding goes through Qt, so the BMP
// files are checked by a reader that is not ours.
class TextureDirectory {
public:
    struct Entry {
        std::string name;  // up to the NUL
        uint32_t offset;
    };

    explicit TextureDirectory(const std::vector<uint8_t>& archive);

    const std::vector<Entry>& entries() const { return entries_; }
    bool contains(const std::string& name) const;
    // The entry's image, or a null image when the name is missing or the block is no BMP.
    QImage image(const std::string& name) const;

private:
    const std::vector<uint8_t>& archive_;
    std::vector<Entry> entries_;
};
