#include "XFile.h"

#include "platform/rm/Faults.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <QFileInfo>

namespace rm {
namespace {

// Assimp turns a ".x" file into a right-handed scene: z mirrored, winding flipped and v turned
// upwards. These steps are their own inverses, so asking for them again gives the file back.
constexpr unsigned kImportSteps = aiProcess_MakeLeftHanded | aiProcess_FlipWindingOrder | aiProcess_FlipUVs |
                                  aiProcess_Triangulate | aiProcess_ValidateDataStructure;

Matrix toMatrix(const aiMatrix4x4& a)
{
    Matrix m;
    for (unsigned r = 0; r < 4; ++r) {
        for (unsigned c = 0; c < 4; ++c)
            m.at(static_cast<int>(r), static_cast<int>(c)) = a[c][r];
    }
    return m;
}

Vector toVector(const aiVector3D& v)
{
    return {v.x, v.y, v.z};
}

MeshGroup toGroup(const aiMesh& mesh, const aiMaterial* material, std::string& textureName)
{
    MeshGroup group;
    if (material) {
        aiColor4D diffuse;
        if (material->Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == AI_SUCCESS)
            group.color = {diffuse.r, diffuse.g, diffuse.b};
        aiString path;
        if (material->GetTexture(aiTextureType_DIFFUSE, 0, &path) == AI_SUCCESS)
            textureName = path.C_Str();
    }
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
        const aiFace& face = mesh.mFaces[f];
        if (face.mNumIndices != 3)
            continue;  // points and lines have no surface to draw
        MeshVertex corner[3];
        for (int i = 0; i < 3; ++i) {
            const unsigned index = face.mIndices[i];
            corner[i].position = toVector(mesh.mVertices[index]);
            if (mesh.HasNormals())
                corner[i].normal = normalized(toVector(mesh.mNormals[index]));
            if (mesh.HasTextureCoords(0)) {
                corner[i].u = mesh.mTextureCoords[0][index].x;
                corner[i].v = mesh.mTextureCoords[0][index].y;
            }
        }
        const Vector faceNormal =
            normalized(cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position));
        for (MeshVertex& v : corner) {
            v.faceNormal = faceNormal;
            if (!mesh.HasNormals())
                v.normal = faceNormal;
            group.vertices.push_back(v);
        }
    }
    return group;
}

void convertNode(const aiScene& scene, const aiNode& from, XFile::Node& to)
{
    to.name = from.mName.C_Str();
    to.transform = toMatrix(from.mTransformation);
    // One ".x" mesh arrives as one Assimp mesh per material, all under the mesh's name; meshes
    // outside any frame lose their names, so unnamed ones each count as a mesh of their own.
    for (unsigned i = 0; i < from.mNumMeshes; ++i) {
        const aiMesh* mesh = scene.mMeshes[from.mMeshes[i]];
        const bool sameAsPrevious = i > 0 && mesh->mName.length > 0 &&
                                    std::string(scene.mMeshes[from.mMeshes[i - 1]]->mName.C_Str()) == mesh->mName.C_Str();
        if (!sameAsPrevious)
            to.meshes.emplace_back();
        std::string textureName;
        const aiMaterial* material =
            mesh->mMaterialIndex < scene.mNumMaterials ? scene.mMaterials[mesh->mMaterialIndex] : nullptr;
        to.meshes.back().groups.push_back(toGroup(*mesh, material, textureName));
        to.meshes.back().textureNames.push_back(textureName);
    }
    to.children.resize(from.mNumChildren);
    for (unsigned i = 0; i < from.mNumChildren; ++i)
        convertNode(scene, *from.mChildren[i], to.children[i]);
}

std::vector<Track> convertAnimation(const aiAnimation& animation)
{
    std::vector<Track> tracks;
    for (unsigned c = 0; c < animation.mNumChannels; ++c) {
        const aiNodeAnim& channel = *animation.mChannels[c];
        Track track;
        track.frameName = channel.mNodeName.C_Str();
        for (unsigned k = 0; k < channel.mNumPositionKeys; ++k)
            track.positions.push_back({static_cast<float>(channel.mPositionKeys[k].mTime),
                                       toVector(channel.mPositionKeys[k].mValue)});
        for (unsigned k = 0; k < channel.mNumRotationKeys; ++k) {
            const aiQuaternion& q = channel.mRotationKeys[k].mValue;
            track.rotations.push_back({static_cast<float>(channel.mRotationKeys[k].mTime), {q.w, q.x, q.y, q.z}});
        }
        for (unsigned k = 0; k < channel.mNumScalingKeys; ++k)
            track.scales.push_back({static_cast<float>(channel.mScalingKeys[k].mTime),
                                    toVector(channel.mScalingKeys[k].mValue)});
        tracks.push_back(std::move(track));
    }
    return tracks;
}

void collect(const XFile::Node& node, const Matrix& parentWorld,
             std::vector<std::pair<const XFile::Mesh*, Matrix>>& out)
{
    const Matrix world = node.transform * parentWorld;
    for (const XFile::Mesh& mesh : node.meshes)
        out.emplace_back(&mesh, world);
    for (const XFile::Node& child : node.children)
        collect(child, world, out);
}

}  // namespace

std::unique_ptr<XFile> XFile::read(const LoadSource& source, uint32_t flags, Result* error)
{
    const auto fail = [error](Result code) {
        *error = refused(code);
        return nullptr;
    };
    if (const Result r = faults::check("ReadXFile"))
        return fail(r);
    Assimp::Importer importer;
    const aiScene* scene = nullptr;
    if ((flags & loadFromMemory) != 0) {
        if (!source.data || source.size == 0)
            return fail(errBadValue);
        scene = importer.ReadFileFromMemory(source.data, source.size, kImportSteps, "x");
    } else {
        if (!QFileInfo(QString::fromStdString(source.fileName)).isFile())
            return fail(errFileNotFound);
        scene = importer.ReadFile(source.fileName, kImportSteps);
    }
    if (!scene || !scene->mRootNode)
        return fail(errBadFile);
    auto file = std::make_unique<XFile>();
    convertNode(*scene, *scene->mRootNode, file->root);
    if (scene->mNumAnimations > 0) {
        file->hasAnimation = true;
        file->animation = convertAnimation(*scene->mAnimations[0]);
    }
    *error = ok;
    return file;
}

std::vector<std::pair<const XFile::Mesh*, Matrix>> XFile::meshesInOrder() const
{
    std::vector<std::pair<const Mesh*, Matrix>> out;
    collect(root, Matrix {}, out);
    return out;
}

std::vector<MeshGroup> withTextures(const XFile::Mesh& mesh, TextureCallback callback, void* argument)
{
    std::vector<MeshGroup> groups = mesh.groups;
    for (size_t i = 0; i < groups.size(); ++i) {
        const std::string& name = mesh.textureNames[i];
        if (name.empty() || !callback)
            continue;
        Texture* texture = nullptr;
        if (callback(name.c_str(), argument, &texture) == ok && texture)
            groups[i].texture = Ref<Texture>(texture);
        else if (texture)
            texture->release();
    }
    return groups;
}

}  // namespace rm
