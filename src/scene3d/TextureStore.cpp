#include "TextureStore.h"

#include "platform/files/DataFile.h"
#include "scene3d/DirectX3DRM.h"

#include <QDir>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

constexpr size_t kEntrySize = 20;
constexpr size_t kNameSize = 16;
constexpr size_t kMaxJoinedName = 255;
constexpr uint32_t kTransparentGrey = 0xFF7F7F7F;

uint32_t littleEndian32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::string lowerAsciiLetters(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// A new file of our own in the temporary directory, named TEX....bmp, created exclusively so
// that nobody else's file is ever written through its name.
struct TemporaryBmp {
    std::string path;
    int fd = -1;

    TemporaryBmp()
    {
        std::string pattern = QDir::tempPath().toStdString() + "/TEXXXXXXX.bmp";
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
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return ::close(std::exchange(fd, -1)) == 0;
    }
};

}  // namespace

TTextureStore& TTextureStore::Instance()
{
    static TTextureStore store;
    return store;
}

void TTextureStore::LoadTextureHeader(const char* archiveName)
{
    TextureDirectory.clear();
    TextureArchiveFile.reset();
    if (!archiveName)
        return;

    files::File file = files::openDataFile(archiveName);
    if (!file)
        return;
    uint8_t countBytes[4];
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return;
    const long size = std::ftell(file.get());
    std::rewind(file.get());
    if (size < 4 || std::fread(countBytes, 1, 4, file.get()) != 4)
        return;
    const uint32_t count = littleEndian32(countBytes);
    if (count > static_cast<uint64_t>(size - 4) / kEntrySize)
        return;  // more entries than the file can hold
    std::vector<uint8_t> raw(count * kEntrySize);
    if (std::fread(raw.data(), 1, raw.size(), file.get()) != raw.size())
        return;
    TextureDirectory.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        TextureEntry& entry = TextureDirectory[i];
        std::memcpy(entry.name, raw.data() + i * kEntrySize, kNameSize);
        entry.name[kNameSize] = '\0';
        entry.offset = littleEndian32(raw.data() + i * kEntrySize + kNameSize);
    }
    TextureArchiveFile = std::move(file);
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
    TextureDirectory.clear();
    TextureArchiveFile.reset();
}

rm::Result TTextureStore::LoadFile(const std::string& fileName, rm::Texture** texture)
{
    if (!CurrentD3DRM || !CurrentD3DRM->D3DRM3)
        return rm::kErrBadFile;
    return CurrentD3DRM->D3DRM3->loadTexture(fileName, texture);
}

rm::Result TTextureStore::LoadFromArchive(const std::string& key, rm::Texture** texture)
{
    // The directory is sorted by unsigned byte order of the names, so a binary search finds it.
    const auto less = [](const TextureEntry& e, const std::string& k) {
        return std::strcmp(e.name, k.c_str()) < 0;  // strcmp compares as unsigned char
    };
    const auto it = std::lower_bound(TextureDirectory.begin(), TextureDirectory.end(), key, less);
    if (it == TextureDirectory.end() || key != it->name)
        return rm::kErrBadFile;

    Buffer.resize(TextureImageSize);
    if (std::fseek(TextureArchiveFile.get(), static_cast<long>(it->offset), SEEK_SET) != 0
        || std::fread(Buffer.data(), 1, Buffer.size(), TextureArchiveFile.get()) != Buffer.size())
        return rm::kErrBadFile;
    TemporaryBmp temporary;
    if (temporary.path.empty() || !temporary.write(Buffer))
        return rm::kErrBadFile;
    return LoadFile(temporary.path, texture);
}

rm::Result TTextureStore::Load(const char* textureName, rm::Texture** texture)
{
    *texture = nullptr;
    const std::string name = textureName ? textureName : "";
    rm::Result result = rm::kErrBadFile;
    if (HasArchive()) {
        result = LoadFromArchive(lowerAsciiLetters(name), texture);
    } else {
        if (HasTexturePath && TexturePath.size() + name.size() <= kMaxJoinedName)
            result = LoadFile(TexturePath + name, texture);
        if (result != rm::kOk)
            result = LoadFile(name, texture);
    }
    LastTexture = *texture;
    if (result == rm::kOk && *texture) {
        (*texture)->setDecalTransparency(true);
        (*texture)->setDecalTransparentColor(kTransparentGrey);
    }
    return result;
}

rm::Result LoadTextureCallback(const char* textureName, void*, rm::Texture** texture)
{
    return TTextureStore::Instance().Load(textureName, texture);
}
