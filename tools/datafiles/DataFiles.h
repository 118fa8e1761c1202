#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace datafiles {

// The three data files turtle3d reads: the texture archive "bmp.mte" (the floor texture and
// every character texture), the floor mesh "00.x", and the character archive "AniMesh.jx"
// (magic "ANI"; "01B" lizard, "02B" snail, "03B" turtle, each a ".x" file with its walk).
class DataFiles {
public:
    static std::vector<uint8_t> textureArchive();
    static std::string floorMesh();
    static std::vector<uint8_t> characterArchive();

    // Throws std::runtime_error when a file cannot be written.
    static void write(const std::string& textureArchivePath, const std::string& floorMeshPath,
        const std::string& characterArchivePath);
};

}  // namespace datafiles
