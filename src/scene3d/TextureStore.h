#pragma once

#include "platform/files/DataFile.h"
#include "platform/rm/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

class TDirectX3DRM;

// Where the textures that meshes name come from: the texture archive (a sorted directory of
// lower-case names, each naming a 66616-byte block that holds a BMP file) or, without one, files
// by name. One per process, as the loaders' callback has no other way to find it.
class TTextureStore {
public:
    static constexpr size_t TextureImageSize = 66616;

    static TTextureStore& Instance();

    // Opens the archive and reads its directory; null just closes the open one. A missing or
    // malformed archive leaves none open, silently.
    void LoadTextureHeader(const char* archiveName);
    void SetTexturePath(const char* path);
    // Closes the archive and forgets the texture path.
    void Release();

    // The body of LoadTextureCallback.
    rm::Result Load(const char* textureName, rm::Texture** texture);

    bool HasArchive() const { return static_cast<bool>(TextureArchiveFile); }
    rm::Texture* LastTexture = nullptr;  // not owned
    TDirectX3DRM* CurrentD3DRM = nullptr;  // the device holder of the newest core

private:
    struct TextureEntry {
        char name[17];  // always NUL-ended
        uint32_t offset;
    };

    rm::Result LoadFromArchive(const std::string& key, rm::Texture** texture);
    rm::Result LoadFile(const std::string& fileName, rm::Texture** texture);

    std::vector<TextureEntry> TextureDirectory;
    files::File TextureArchiveFile;
    std::string TexturePath;
    bool HasTexturePath = false;
    std::vector<uint8_t> Buffer;
};

// The load-texture callback every mesh and animation load of the 3D components passes.
rm::Result LoadTextureCallback(const char* textureName, void* argument, rm::Texture** texture);
