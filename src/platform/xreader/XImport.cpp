/*
 * Converts the scene that Assimp builds from bytes in memory into an XModel of plain values.
 * read() runs the import, copies the meshes with their materials, then the channels of the first
 * animation, and last flattens the node tree with addNodes(). That step comes last because it also
 * checks the finished model, including the nodes' mesh numbers and the animation keys. Everything
 * is copied, since the importer owns the scene and frees it when read() returns.
 */
#include "XImport.h"

#include "platform/xreader/XModelCheck.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <utility>

namespace xreader {
namespace {

// Assimp turns a ".x" file into a right-handed scene: z mirrored, winding flipped and v turned
// upwards. These steps are their own inverses, so asking for them again gives the file back.
constexpr unsigned kImportSteps = aiProcess_MakeLeftHanded | aiProcess_FlipWindingOrder | aiProcess_FlipUVs
    | aiProcess_Triangulate | aiProcess_ValidateDataStructure;

// Transposes on the way: Assimp keeps the translation in the last column, and here it must land in
// the last row. So a[0][3], the x offset, becomes m.at(3, 0).
core::Matrix toMatrix(const aiMatrix4x4& a)
{
    core::Matrix m;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c)
            m.at(static_cast<int>(r), static_cast<int>(c)) = a[c][r];
    }
    return m;
}

core::Vector toVector(const aiVector3D& v)
{
    return {v.x, v.y, v.z};
}

// Normals and texture coordinates are added for every vertex or for none, which keeps their lists
// either empty or as long as the positions. A null material leaves the mesh with its default
// colour and no texture.
XModel::Mesh toMesh(const aiMesh& from, const aiMaterial* material)
{
    XModel::Mesh mesh;
    mesh.name = from.mName.C_Str();
    if (material) {
        aiColor4D diffuse;
        // Alpha is dropped, because the mesh colour has three parts only.
        if (material->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == AI_SUCCESS)
            mesh.color = {diffuse.r, diffuse.g, diffuse.b};
        aiString path;
        if (material->GetTexture(aiTextureType_DIFFUSE, 0, &path) == AI_SUCCESS)
            mesh.textureName = path.C_Str();
    }
    for (unsigned i = 0; i < from.mNumVertices; ++i) {
        mesh.positions.push_back(toVector(from.mVertices[i]));
        if (from.HasNormals())
            mesh.normals.push_back(toVector(from.mNormals[i]));
        if (from.HasTextureCoords(0))
            mesh.uvs.push_back({from.mTextureCoords[0][i].x, from.mTextureCoords[0][i].y});
    }
    for (unsigned f = 0; f < from.mNumFaces; ++f) {
        const aiFace& face = from.mFaces[f];
        if (face.mNumIndices == 3)  // points and lines have no surface to draw
            mesh.triangles.push_back({face.mIndices[0], face.mIndices[1], face.mIndices[2]});
    }
    return mesh;
}

// Frames in pre-order, parents first, without recursion: a file may nest them very deep.
bool addNodes(const aiNode& root, XModel& model)
{
    // Each entry pairs a node with its parent's index in model.nodes, known by then because the
    // parent was stored first. A root with children A and B, where A has a child C, is stored as
    // root 0, A 1, C 2, B 3, with parents -1, 0, 1, 0.
    std::vector<std::pair<const aiNode*, int32_t>> pending{{&root, -1}};
    while (!pending.empty()) {
        const auto [from, parent] = pending.back();
        pending.pop_back();
        XModel::Node node;
        node.name = from->mName.C_Str();
        node.parent = parent;
        node.transform = toMatrix(from->mTransformation);
        // Mesh numbers are taken over unchanged; this works because read() copies the scene's
        // meshes in order and skips none.
        node.meshes.assign(from->mMeshes, from->mMeshes + from->mNumMeshes);
        const auto index = static_cast<int32_t>(model.nodes.size());
        model.nodes.push_back(std::move(node));
        // Children pushed last to first come off the stack first to last.
        for (unsigned i = from->mNumChildren; i-- > 0;)
            pending.emplace_back(from->mChildren[i], index);
    }
    return XModelCheck::valid(model);
}

// Key times stay in the animation's own ticks and are only narrowed from double to float.
// Rotations are handed over with w first.
Track toTrack(const aiNodeAnim& channel)
{
    Track track;
    track.frameName = channel.mNodeName.C_Str();
    for (unsigned k = 0; k < channel.mNumPositionKeys; ++k)
        track.positions.push_back(
            {static_cast<float>(channel.mPositionKeys[k].mTime), toVector(channel.mPositionKeys[k].mValue)});
    for (unsigned k = 0; k < channel.mNumRotationKeys; ++k) {
        const aiQuaternion& q = channel.mRotationKeys[k].mValue;
        track.rotations.push_back({static_cast<float>(channel.mRotationKeys[k].mTime), {q.w, q.x, q.y, q.z}});
    }
    for (unsigned k = 0; k < channel.mNumScalingKeys; ++k)
        track.scales.push_back(
            {static_cast<float>(channel.mScalingKeys[k].mTime), toVector(channel.mScalingKeys[k].mValue)});
    return track;
}

}  // namespace

std::optional<XModel> XImport::read(std::span<const uint8_t> fileImage)
{
    if (fileImage.empty())
        return std::nullopt;
    Assimp::Importer importer;
    // Bytes in memory carry no file name, so the hint "x" tells Assimp which format to expect.
    const aiScene* scene = importer.ReadFileFromMemory(fileImage.data(), fileImage.size(), kImportSteps, "x");
    if (!scene || !scene->mRootNode)
        return std::nullopt;
    XModel model;
    for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
        const aiMesh& mesh = *scene->mMeshes[i];
        // A material number out of range becomes null, which toMesh() accepts.
        const aiMaterial* material
            = mesh.mMaterialIndex < scene->mNumMaterials ? scene->mMaterials[mesh.mMaterialIndex] : nullptr;
        model.meshes.push_back(toMesh(mesh, material));
    }
    if (scene->mNumAnimations > 0) {
        // Set even when the animation has no channels, so an empty track list can be told from a
        // file without animation.
        model.hasAnimation = true;
        const aiAnimation& animation = *scene->mAnimations[0];
        for (unsigned c = 0; c < animation.mNumChannels; ++c)
            model.animation.push_back(toTrack(*animation.mChannels[c]));
    }
    if (!addNodes(*scene->mRootNode, model))
        return std::nullopt;
    return model;
}

}  // namespace xreader
