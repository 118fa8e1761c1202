/*
 * Builds each data file on first use and hands out the same object from then on.
 */
#include "GeneratedFiles.h"

#include "DataFiles.h"

#include <QTemporaryDir>

#include <fstream>
#include <stdexcept>

const std::vector<uint8_t>& GeneratedFiles::textureArchive()
{
    static const std::vector<uint8_t> bytes = datafiles::DataFiles::textureArchive();
    return bytes;
}

const std::string& GeneratedFiles::floorMesh()
{
    static const std::string text = datafiles::DataFiles::floorMesh();
    return text;
}

const std::string& GeneratedFiles::characterArchivePath()
{
    // Kept static and declared before the path, so the folder exists when the archive is written
    // and stays until the program ends.
    static const QTemporaryDir dir;
    static const std::string path = [] {
        const std::string name = dir.filePath("AniMesh.jx").toStdString();
        const std::vector<uint8_t> bytes = datafiles::DataFiles::characterArchive();
        std::ofstream file(name, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing brings out a failed write here. After a throw the path is still unset, so the
        // next call tries again.
        if (!dir.isValid() || !file.flush())
            throw std::runtime_error("cannot write the character archive for the test");
        return name;
    }();
    return path;
}
