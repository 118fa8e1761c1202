#pragma once

#include "archive/TextureArchive.h"
#include "platform/rm/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

class TDirectX3DRM;

// Where the textures that meshes name come from: the texture archive, by lower-cased name, or,
// without one, files by name (after the texture path, when one is set). Each core has its own;
// the loads made through its device pass it to LoadTextureCallback as the callback's argument.
// Used from the thread that loads meshes.
class TTextureStore {
public:
    // Opens the archive and reads its directory; null just closes the open one. A missing or
    // malformed archive leaves none open, silently.
    void LoadTextureHeader(const char* archiveName);
    void SetTexturePath(const char* path);
    // Closes the archive and forgets the texture path.
    void Release();

    // The body of LoadTextureCallback. Loads nothing without a device holder.
    rm::ResultCode Load(const char* textureName, rm::Texture** texture);

    bool HasArchive() const { return Archive.isOpen(); }
    TDirectX3DRM* Holder = nullptr;  // the device textures are loaded through; not owned

private:
    rm::ResultCode LoadFromArchive(const std::string& key, rm::Texture** texture);
    rm::ResultCode LoadFile(const std::string& fileName, rm::Texture** texture);

    archive::TextureArchive Archive;
    std::string TexturePath;
    bool HasTexturePath = false;
    std::vector<uint8_t> Buffer;
};

// The load-texture callback every mesh and animation load of the 3D components passes, with
// their core's TTextureStore as its argument; a null argument loads nothing.
rm::ResultCode LoadTextureCallback(const char* textureName, void* argument, rm::Texture** texture);
