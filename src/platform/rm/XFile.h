#pragma once

#include "platform/rm/CoreTypes.h"
#include "platform/rm/LoadSource.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/xreader/XModel.h"

#include <memory>
#include <string>
#include <vector>

namespace rm {

// An animation is kept as the model reader handed it over.
using xreader::Key;
using xreader::Track;

// A ".x" file read into our terms: the left-handed world of the file, its clockwise front
// faces and its texture coordinates with v growing down, as the file wrote them. The file itself
// is parsed by the model reader program (see XReaderProcess), and what it answers is checked
// (XModelCheck) before any of it is used here.
class XFile {
public:
    struct Mesh {
        std::vector<MeshGroup> groups;  // textures not yet loaded
        std::vector<std::string> textureNames;  // one per group, empty for none
    };
    struct Node {
        std::string name;
        Matrix transform;
        std::vector<Mesh> meshes;
        std::vector<Node> children;
    };

    // Null, with the reason in *error, when the source cannot be read (kErrFileNotFound: also
    // anything but a regular file) or is no well-formed ".x" file (kErrBadFile: also one that
    // crashes the reader or takes it past its limits).
    static std::unique_ptr<XFile> read(const LoadSource& source, uint32_t flags, ResultCode* error);

    Node root;
    std::vector<Track> animation;  // of the first animation set; empty when there is none
    bool hasAnimation = false;

    // The meshes depth first, with the placement of each relative to the root.
    std::vector<std::pair<const Mesh*, Matrix>> meshesInOrder() const;
};

// Loads the textures a mesh names through the callback; groups whose texture cannot be had are
// drawn in their material colour.
std::vector<MeshGroup> withTextures(const XFile::Mesh& mesh, TextureCallback callback, void* argument);

}  // namespace rm
