// The resource archive and the texture archive: files that ship beside the program and that a
// damaged disc or a curious child may replace.
#include "FuzzTargets.h"
#include "ScratchFile.h"

#include "archive/JoinFile.h"
#include "archive/JoinFormat.h"
#include "archive/TextureArchive.h"
#include "archive/TextureArchiveFormat.h"
#include "scene3d/DirectX3DRM.h"
#include "scene3d/TextureStore.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {
namespace {

// The names a directory of `entrySize`-byte entries starting at `start` holds, as far as the
// input goes, read the way the program would never need to: straight from the bytes. Both
// archives' names are in 16-byte fields.
std::vector<std::string> namesIn(Input input, size_t start, size_t entrySize, size_t most)
{
    static_assert(archive::join::NameSize == archive::texture::NameSize);
    constexpr size_t nameSize = archive::join::NameSize;
    std::vector<std::string> names;
    for (size_t at = start; at + nameSize <= input.size() && names.size() < most; at += entrySize) {
        const auto* field = reinterpret_cast<const char*>(input.data() + at);
        names.emplace_back(field, strnlen(field, nameSize));
    }
    return names;
}

}  // namespace

void joinFile(Input input)
{
    const std::string path = scratchFile("AniMesh.jx", input);
    TJoinFile archive("ANI");
    if (!archive.Open(path))
        return;
    std::vector<std::string> names = namesIn(input, archive::join::HeaderSize, archive::join::EntrySize, 8);
    names.push_back("03B");
    for (const std::string& name : names) {
        std::unique_ptr<uint8_t[]> data;
        int32_t size = -1;
        if (archive.Read(name, data, size) && (size < 0 || (size > 0 && !data)))
            fault("an entry read without its bytes");
    }
}

// The reader's blocks, then the textures the store makes of them.
void textureArchive(Input input)
{
    namespace format = archive::texture;
    const std::string path = scratchFile("bmp.mte", input);
    std::vector<std::string> names = namesIn(input, format::HeaderSize, format::EntrySize, 4);
    names.push_back("FLOOR.BMP");

    archive::TextureArchive reader;
    if (!reader.open(path))
        return;
    for (const std::string& name : names) {
        std::vector<uint8_t> block;
        if (reader.readBlock(name, block) && block.size() != format::BlockSize)
            fault("a block of the wrong size");
    }

    needApplication();
    static TDirectX3DRM holder{nullptr, nullptr};
    TTextureStore store;
    store.Holder = &holder;
    store.LoadTextureHeader(path.c_str());
    for (const std::string& name : names) {
        rm::Texture* texture = nullptr;
        const rm::ResultCode result = LoadTextureCallback(name.c_str(), &store, &texture);
        if (result == rm::kOk && !texture)
            fault("a texture loaded without a texture");
        if (texture) {
            const rm::Image& image = texture->image();
            if (image.width <= 0 || image.height <= 0 || image.bytesPerLine < image.width
                || image.pixels.size()
                    < static_cast<size_t>(image.bytesPerLine) * static_cast<size_t>(image.height))
                fault("a texture with an impossible image");
            texture->release();
        }
    }
}

}  // namespace fuzz
