/*
 * Loads a ".x" model and reshapes it for the renderer. XFile::read() obtains the bytes from memory
 * or disk, readModel() gets a checked XModel from the cache or the reader process, and fromModel()
 * turns its flat node list into a tree of frames, with triangles expanded to separate vertices.
 * Textures remain names until withTextures() asks the callback for them. Cached models are shared
 * and constant, so every load builds an XFile of its own.
 */
#include "XFile.h"

#include "platform/core/Faults.h"
#include "platform/files/DataFile.h"
#include "platform/rm/Log.h"
#include "platform/xreader/XModelCache.h"
#include "platform/xreader/XModelCheck.h"
#include "platform/xreader/XReaderLimits.h"
#include "platform/xreader/XReaderProcess.h"
#include "platform/xreader/XReply.h"

namespace rm {
namespace {

using xreader::XModel;

// Enough for the floor and every character of the shipped archive, which are a few hundred
// kilobytes each; larger files are not kept, so the cache stays small whatever is loaded.
constexpr size_t kCachedModels = 16;
// 4 MiB; a file of exactly this size is still kept.
constexpr size_t kMaxCachedFileSize = 4u << 20;

// The cache is looked up by the file's bytes, not its name, so the same model from disk or memory
// is found alike. The shared pointer keeps a model alive for its user even if the cache lets it
// go. Null stands for any refusal.
std::shared_ptr<const XModel> readModel(std::span<const uint8_t> fileImage)
{
    static xreader::XModelCache cache(kCachedModels);
    if (std::shared_ptr<const XModel> known = cache.find(fileImage))
        return known;
    const files::Result<std::vector<uint8_t>> reply = xreader::XReaderProcess::installed().run(fileImage);
    if (!reply)
        return nullptr;
    files::Result<XModel> model = xreader::XReply::read(*reply);
    if (!model) {
        qCInfo(lcRm).noquote() << "model refused: the reader's answer of" << reply->size()
                               << "bytes is malformed:" << model.refusal().reason;
        return nullptr;
    }
    // Must come before the model is cached or converted: toGroup() and fromModel() use its indices
    // without testing them.
    if (!xreader::XModelCheck::valid(*model)) {
        qCInfo(lcRm) << "model refused: it breaks the model checks (" << model->nodes.size() << "nodes,"
                     << model->meshes.size() << "meshes)";
        return nullptr;
    }
    // Only models that passed both steps get this far, so a refused file is never cached and goes
    // through the reader again next time.
    auto read = std::make_shared<const XModel>(std::move(*model));
    if (fileImage.size() <= kMaxCachedFileSize)
        cache.add(fileImage, read);
    return read;
}

// Gives every triangle three vertices of its own, so two triangles sharing an edge yield six
// vertices, not four. Sharing is not possible because each vertex also carries the normal of its
// face.
MeshGroup toGroup(const XModel::Mesh& mesh)
{
    MeshGroup group;
    group.color = mesh.color;
    group.vertices.reserve(mesh.triangles.size() * 3);
    for (const auto& triangle : mesh.triangles) {
        MeshVertex corner[3];
        for (int i = 0; i < 3; ++i) {
            const uint32_t index = triangle[static_cast<size_t>(i)];
            corner[i].position = mesh.positions[index];
            // One index serves positions, normals and texture coordinates, so the latter two must
            // be either empty or as long as the positions.
            if (!mesh.normals.empty())
                corner[i].normal = normalized(mesh.normals[index]);
            if (!mesh.uvs.empty()) {
                corner[i].u = mesh.uvs[index][0];
                corner[i].v = mesh.uvs[index][1];
            }
        }
        // With the file's clockwise front faces this normal points at the viewer. Corners (0,0,0),
        // (0,1,0), (1,0,0) give the cross product of (0,1,0) and (1,0,0), which is (0,0,-1),
        // towards someone looking along +z.
        const Vector faceNormal = normalized(
            cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position));
        for (MeshVertex& v : corner) {
            v.faceNormal = faceNormal;
            // A mesh without normals is shaded flat, with the face's normal at each corner.
            if (mesh.normals.empty())
                v.normal = faceNormal;
            group.vertices.push_back(v);
        }
    }
    return group;
}

// Recursion is safe here: the check has bounded the depth.
void convertNode(
    const XModel& model, const std::vector<std::vector<size_t>>& children, size_t index, XFile::Node& to)
{
    const XModel::Node& from = model.nodes[index];
    to.name = from.name;
    to.transform = from.transform;
    // One ".x" mesh arrives as one part per material, all under the mesh's name; meshes outside
    // any frame lose their names, so unnamed ones each count as a mesh of their own.
    for (size_t i = 0; i < from.meshes.size(); ++i) {
        // Only neighbours are compared. Parts named "a", "a", "b" become two meshes, the first
        // with two groups; "a", "b", "a" become three.
        const XModel::Mesh& mesh = model.meshes[from.meshes[i]];
        const bool sameAsPrevious
            = i > 0 && !mesh.name.empty() && model.meshes[from.meshes[i - 1]].name == mesh.name;
        if (!sameAsPrevious)
            to.meshes.emplace_back();
        // Groups and texture names grow in step, since withTextures() pairs them by position.
        to.meshes.back().groups.push_back(toGroup(mesh));
        to.meshes.back().textureNames.push_back(mesh.textureName);
    }
    // Sized in full before the recursion, so the references handed down stay valid while the
    // children are filled in.
    to.children.resize(children[index].size());
    for (size_t i = 0; i < children[index].size(); ++i)
        convertNode(model, children, children[index][i], to.children[i]);
}

// Node 0 is the root and has no parent to look up, so the loop starts at 1. It runs in index
// order, which keeps siblings in the model's order.
std::unique_ptr<XFile> fromModel(const XModel& model)
{
    std::vector<std::vector<size_t>> children(model.nodes.size());
    for (size_t i = 1; i < model.nodes.size(); ++i)
        children[static_cast<size_t>(model.nodes[i].parent)].push_back(i);
    auto file = std::make_unique<XFile>();
    convertNode(model, children, 0, file->root);
    file->hasAnimation = model.hasAnimation;
    file->animation = model.animation;
    return file;
}

// The pointers in `out` lead into the tree itself, so they hold only while the XFile lives and its
// nodes are not moved.
void collect(const XFile::Node& node, const Matrix& parentWorld,
    std::vector<std::pair<const XFile::Mesh*, Matrix>>& out)
{
    // A node's own transform applies first and its parent's after it; swapping the factors would
    // misplace every nested mesh.
    const Matrix world = node.transform * parentWorld;
    for (const XFile::Mesh& mesh : node.meshes)
        out.emplace_back(&mesh, world);
    for (const XFile::Node& child : node.children)
        collect(child, world, out);
}

}  // namespace

std::unique_ptr<XFile> XFile::read(const LoadSource& source, uint32_t flags, ResultCode* error)
{
    // Sets *error and returns null in one step, so that no failing path can leave the reason
    // unset.
    const auto fail = [error](ResultCode code) {
        *error = refused(code);
        return nullptr;
    };
    if (const ResultCode r = core::faults::check("ReadXFile"))
        return fail(r);
    // Owns the bytes read from disk. It is declared out here because `image` only points at them
    // and is used after the branch ends.
    std::optional<std::vector<uint8_t>> fileBytes;
    std::span<const uint8_t> image;
    if ((flags & loadFromMemory) != 0) {
        // Memory sources are not copied: the caller's block must stay valid during the call.
        if (!source.data || source.size == 0)
            return fail(kErrBadValue);
        image = {static_cast<const uint8_t*>(source.data), source.size};
    } else {
        fileBytes = files::readDataFile(source.fileName, xreader::kMaxFileSize);
        if (!fileBytes) {
            qCInfo(lcRm) << "model" << source.fileName.c_str() << "refused: missing, unreadable or over"
                         << xreader::kMaxFileSize << "bytes";
            return fail(kErrFileNotFound);
        }
        image = *fileBytes;
    }
    const std::shared_ptr<const XModel> model = readModel(image);
    if (!model) {
        qCInfo(lcRm) << "model" << ((flags & loadFromMemory) != 0 ? "from memory" : source.fileName.c_str())
                     << "refused";
        return fail(kErrBadFile);
    }
    *error = kOk;
    return fromModel(*model);
}

std::vector<std::pair<const XFile::Mesh*, Matrix>> XFile::meshesInOrder() const
{
    std::vector<std::pair<const Mesh*, Matrix>> out;
    collect(root, Matrix{}, out);
    return out;
}

// Works on a copy of the groups, so the XFile can be used again with another callback. A group
// with no name, no callback or a failed load simply keeps no texture.
std::vector<MeshGroup> withTextures(const XFile::Mesh& mesh, TextureCallback callback, void* argument)
{
    std::vector<MeshGroup> groups = mesh.groups;
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string& name = mesh.textureNames[i];
        if (name.empty() || !callback)
            continue;
        Texture* texture = nullptr;
        // The reference the callback hands out is taken over, not added to. If it reports failure
        // but still sets a texture, that reference is released below.
        if (callback(name.c_str(), argument, &texture) == kOk && texture)
            groups[i].texture = Ref<Texture>(texture);
        else if (texture)
            texture->release();
    }
    return groups;
}

}  // namespace rm
