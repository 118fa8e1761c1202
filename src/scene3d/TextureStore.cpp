/*
 * Finds a texture by name and loads it through the holder's factory. LoadTextureCallback turns its
 * argument back into a store and calls Load, which asks the archive if one is open and otherwise
 * tries files. The factory loads from a file name, so an archive block is first written to a
 * temporary file that lasts just for that load. Buffer is shared by successive archive loads, so
 * they must not overlap.
 */
#include "TextureStore.h"

#include "archive/AsciiCase.h"
#include "scene3d/DirectX3DRM.h"

#include <QDir>

#include <unistd.h>

namespace {

constexpr size_t kMaxJoinedName = 255;
constexpr uint32_t kTransparentGrey = 0xFF7F7F7F;

// A new file of our own in the temporary directory, named TEX....bmp, created exclusively so
// that nobody else's file is ever written through its name.
struct TemporaryBmp {
    std::string path;
    int fd = -1;

    TemporaryBmp()
    {
        std::string pattern = QDir::tempPath().toStdString() + "/TEXXXXXXX.bmp";
        // The 4 is the length of ".bmp", which mkstemps leaves alone; it replaces the six X before
        // it in place, so "TEX" stays as the prefix.
        fd = mkstemps(pattern.data(), 4);
        if (fd >= 0)
            path = pattern;
    }
    ~TemporaryBmp()
    {
        if (fd >= 0)
            close(fd);
        if (!path.empty())
            unlink(path.c_str());
    }
    bool write(const std::vector<uint8_t>& bytes)
    {
        size_t done = 0;
        while (done < bytes.size()) {
            // A write may take fewer bytes than offered, so the loop goes on from what was done.
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        // The close is checked because it can report a late write error. Setting fd to -1 first
        // keeps the destructor from closing it again.
        return ::close(std::exchange(fd, -1)) == 0;
    }
};

}  // namespace

void TTextureStore::LoadTextureHeader(const char* archiveName)
{
    Archive.close();
    // A refused archive was logged where it was refused; without one, textures are read from
    // their own files.
    if (archiveName)
        static_cast<void>(Archive.open(archiveName));
}

void TTextureStore::SetTexturePath(const char* path)
{
    HasTexturePath = path != nullptr;
    TexturePath = path ? path : "";
}

void TTextureStore::Release()
{
    TexturePath.clear();
    HasTexturePath = false;
    Archive.close();
}

rm::ResultCode TTextureStore::LoadFile(const std::string& fileName, rm::Texture** texture)
{
    if (!Holder || !Holder->D3DRM3)
        return rm::kErrBadFile;
    return Holder->D3DRM3->loadTexture(fileName, texture);
}

rm::ResultCode TTextureStore::LoadFromArchive(const std::string& key, rm::Texture** texture)
{
    if (!Archive.readBlock(key, Buffer))
        return rm::kErrBadFile;
    TemporaryBmp temporary;
    if (temporary.path.empty() || !temporary.write(Buffer))
        return rm::kErrBadFile;
    // The file is removed when this method returns, so the load must be done with it by then.
    return LoadFile(temporary.path, texture);
}

rm::ResultCode TTextureStore::Load(const char* textureName, rm::Texture** texture)
{
    *texture = nullptr;
    const std::string name = textureName ? textureName : "";
    rm::ResultCode result = rm::kErrBadFile;
    if (HasArchive()) {
        // A name missing from an open archive fails here; files are not tried.
        result = LoadFromArchive(archive::lowerAsciiLetters(name), texture);
    } else {
        // The two are joined with no separator, so the path must bring its own final "/". A path
        // of 200 and a name of 60 make 260, over the limit, and then only the bare name is tried.
        if (HasTexturePath && TexturePath.size() + name.size() <= kMaxJoinedName)
            result = LoadFile(TexturePath + name, texture);
        if (result != rm::kOk)
            result = LoadFile(name, texture);
    }
    if (result == rm::kOk && *texture) {
        (*texture)->setDecalTransparency(true);
        (*texture)->setDecalTransparentColor(kTransparentGrey);
    }
    return result;
}

rm::ResultCode LoadTextureCallback(const char* textureName, void* argument, rm::Texture** texture)
{
    if (!argument) {
        *texture = nullptr;
        return rm::kErrBadFile;
    }
    // The argument must have been passed as a TTextureStore pointer, since a void pointer carries
    // no type to check.
    return static_cast<TTextureStore*>(argument)->Load(textureName, texture);
}
