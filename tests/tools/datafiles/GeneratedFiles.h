#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The data files made afresh by the generator's library, once per test program.
class GeneratedFiles {
public:
    static const std::vector<uint8_t>& textureArchive();
    static const std::string& floorMesh();
    // The character archive written to a temporary file, since TJoinFile reads from disk.
    static const std::string& characterArchivePath();
};
