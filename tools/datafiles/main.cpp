// datafiles TEXTURE_ARCHIVE FLOOR_MESH CHARACTER_ARCHIVE
// Writes turtle3d's data files: "bmp.mte", "00.x" and "AniMesh.jx".
#include "DataFiles.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: datafiles TEXTURE_ARCHIVE FLOOR_MESH CHARACTER_ARCHIVE\n";
        return 2;
    }
    try {
        datafiles::DataFiles::write(argv[1], argv[2], argv[3]);
    } catch (const std::exception& e) {
        std::cerr << "datafiles: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
