/*
 * Builds the texture archive, the floor mesh and the character archive in memory and saves each
 * one whole. One table drives both archives, so a character's model and the textures it wears are
 * listed together. The shared textures go in ahead of the characters' own.
 */
#include "DataFiles.h"

#include "ArchiveWriter.h"
#include "EyeTexture.h"
#include "FloorMaker.h"
#include "LizardMaker.h"
#include "Shadow.h"
#include "SnailMaker.h"
#include "TextureArchiveWriter.h"
#include "TurtleMaker.h"
#include "XFileWriter.h"

#include <fstream>
#include <stdexcept>

namespace datafiles {

namespace {

struct Character {
    const char* entry;
    // Function pointers, so the table itself builds nothing.
    Model (*model)();
    std::vector<Texture> (*textures)();
};

const Character kCharacters[] = {
    {"01B", LizardMaker::model, LizardMaker::textures},
    {"02B", SnailMaker::model, SnailMaker::textures},
    {"03B", TurtleMaker::model, TurtleMaker::textures},
};

void writeFile(const std::string& path, const void* data, size_t size)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Catches a failed open as well as a failed write, because the stream keeps its failed state.
    // Without the flush, an error on closing would be lost in the destructor.
    if (!file.flush())
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

std::vector<uint8_t> DataFiles::textureArchive()
{
    TextureArchiveWriter archive;
    archive.add(FloorMaker::texture());
    archive.add(EyeTexture::make());
    archive.add(Shadow::texture());
    for (const Character& character : kCharacters)
        for (const Texture& texture : character.textures())
            archive.add(texture);
    return archive.bytes();
}

std::string DataFiles::floorMesh()
{
    return XFileWriter::write(FloorMaker::model());
}

std::vector<uint8_t> DataFiles::characterArchive()
{
    ArchiveWriter archive("ANI");
    for (const Character& character : kCharacters) {
        // Held in a variable because both iterators must come from the same string.
        const std::string text = XFileWriter::write(character.model());
        archive.add(character.entry, {text.begin(), text.end()});
    }
    return archive.bytes();
}

void DataFiles::write(const std::string& textureArchivePath, const std::string& floorMeshPath,
    const std::string& characterArchivePath)
{
    // Each result is complete before its file is opened and truncated, so a throw while building
    // leaves that file as it was.
    const std::vector<uint8_t> textures = textureArchive();
    writeFile(textureArchivePath, textures.data(), textures.size());
    const std::string floor = floorMesh();
    writeFile(floorMeshPath, floor.data(), floor.size());
    const std::vector<uint8_t> characters = characterArchive();
    writeFile(characterArchivePath, characters.data(), characters.size());
}

}  // namespace datafiles
