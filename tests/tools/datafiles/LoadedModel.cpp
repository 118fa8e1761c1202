/*
 * Parses the text once in the constructor and keeps the imported scene, from which the other
 * methods work out their answers on each call. For triangles it walks the node tree, places each
 * mesh by the transforms of its node and the nodes above it, and only then converts to file space.
 * Until that last step the values stay in Assimp's space, so the two must not be mixed.
 */
#include "LoadedModel.h"

#include <assimp/postprocess.h>

#include <stdexcept>

namespace {

aiVector3D toFileSpace(const aiVector3D& v)
{
    return {v.x, v.y, -v.z};
}

// Takes only a key at exactly this time and never blends neighbours, so a gap in a track throws
// instead of being smoothed over.
template <typename Key>
const Key& keyAt(const Key* keys, unsigned count, int time)
{
    for (unsigned i = 0; i < count; ++i)
        if (keys[i].mTime == time)
            return keys[i];
    throw std::out_of_range("no key at time " + std::to_string(time));
}

}  // namespace

LoadedModel::LoadedModel(const std::string& text)
{
    // The importer owns the scene, so it has to live as long as the pointer. A failed import gives
    // null, which loaded() reports.
    scene_ = importer_.ReadFileFromMemory(text.data(), text.size(), aiProcess_ValidateDataStructure, "x");
}

const aiAnimation* LoadedModel::animation() const
{
    return scene_ && scene_->mNumAnimations > 0 ? scene_->mAnimations[0] : nullptr;
}

aiMatrix4x4 LoadedModel::trackTransform(const aiNodeAnim& track, int keyTime) const
{
    return aiMatrix4x4(keyAt(track.mScalingKeys, track.mNumScalingKeys, keyTime).mValue,
        keyAt(track.mRotationKeys, track.mNumRotationKeys, keyTime).mValue,
        keyAt(track.mPositionKeys, track.mNumPositionKeys, keyTime).mValue);
}

// A track replaces the node's rest transform rather than adding to it; a node without a track
// keeps its own. Parents are applied from the left, up to the root.
aiMatrix4x4 LoadedModel::globalTransform(const aiNode* node, std::optional<int> keyTime) const
{
    aiMatrix4x4 local = node->mTransformation;
    if (keyTime && animation()) {
        const aiAnimation* a = animation();
        for (unsigned i = 0; i < a->mNumChannels; ++i)
            if (a->mChannels[i]->mNodeName == node->mName)
                local = trackTransform(*a->mChannels[i], *keyTime);
    }
    return node->mParent ? globalTransform(node->mParent, keyTime) * local : local;
}

void LoadedModel::collect(const aiNode* node, std::optional<int> keyTime, std::vector<Triangle>& out) const
{
    const aiMatrix4x4 placement = globalTransform(node, keyTime);
    // The 3x3 part drops the shift, which must not move a normal.
    const aiMatrix3x3 turn(placement);
    for (unsigned m = 0; m < node->mNumMeshes; ++m) {
        const aiMesh* mesh = scene_->mMeshes[node->mMeshes[m]];
        aiString texture;
        scene_->mMaterials[mesh->mMaterialIndex]->GetTexture(aiTextureType_DIFFUSE, 0, &texture);
        for (unsigned f = 0; f < mesh->mNumFaces; ++f) {
            const aiFace& face = mesh->mFaces[f];
            if (face.mNumIndices != 3)
                throw std::runtime_error("a face that is no triangle");
            Triangle t;
            t.texture = texture.C_Str();
            for (unsigned k = 0; k < 3; ++k) {
                // Taking corners 2, 1, 0 undoes the importer's reversed winding, as toFileSpace
                // undoes the negated z.
                const unsigned index = face.mIndices[2 - k];
                Corner& c = t.corners[k];
                c.position = toFileSpace(placement * mesh->mVertices[index]);
                c.normal = mesh->HasNormals() ? toFileSpace((turn * mesh->mNormals[index]).Normalize())
                                              : aiVector3D();
                if (mesh->HasTextureCoords(0)) {
                    c.u = mesh->mTextureCoords[0][index].x;
                    c.v = 1.0f - mesh->mTextureCoords[0][index].y;
                }
            }
            out.push_back(t);
        }
    }
    for (unsigned i = 0; i < node->mNumChildren; ++i)
        collect(node->mChildren[i], keyTime, out);
}

std::vector<LoadedModel::Triangle> LoadedModel::triangles(std::optional<int> keyTime) const
{
    std::vector<Triangle> out;
    if (scene_)
        collect(scene_->mRootNode, keyTime, out);
    return out;
}

aiVector3D LoadedModel::frameOrigin(const std::string& frame) const
{
    const aiNode* node = scene_ ? scene_->mRootNode->FindNode(frame.c_str()) : nullptr;
    if (!node)
        throw std::out_of_range("no frame " + frame);
    return toFileSpace(globalTransform(node, std::nullopt) * aiVector3D());
}
