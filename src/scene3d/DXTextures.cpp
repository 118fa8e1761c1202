/*
 * Passes texture settings on to the core's texture store and mesh loads on to its scene. The file
 * and memory loads each fill a LoadSource and meet in AddMesh, where an Errors value thrown by the
 * scene goes to ComponentError and becomes a null frame.
 */
#include "DXCore.h"

#include "platform/rm/MeshBuilder.h"
#include "scene3d/DXScene.h"

void TDXCore::LoadTextureHeader(const char* archiveName)
{
    FTextures.LoadTextureHeader(archiveName);
}

void TDXCore::SetTexturePath(const char* path)
{
    FTextures.SetTexturePath(path);
}

rm::Texture* TDXCore::MeshTexture(const rm::Frame* frame)
{
    rm::Texture* texture = nullptr;
    if (!frame)
        return texture;
    // The walk does not stop at a match, so the last textured group of the last mesh builder wins.
    // The pointer is borrowed from that group.
    for (const rm::Ref<rm::Visual>& visual : frame->visuals()) {
        if (const auto* builder = dynamic_cast<const rm::MeshBuilder*>(visual.get())) {
            for (const rm::MeshGroup& group : builder->groups()) {
                if (group.texture)
                    texture = group.texture.get();
            }
        }
    }
    return texture;
}

rm::Frame* TDXCore::AddMesh(const rm::LoadSource& source, uint32_t loadFrom, float x, float y, float z)
{
    if (!DXScene || !DXScene->SceneFrame())
        return nullptr;
    try {
        return DXScene->AddMesh(source, loadFrom, x, y, z);
    } catch (Errors value) {
        ComponentError(value);
        return nullptr;
    }
}

rm::Frame* TDXCore::AddMeshFromFile(const char* fileName, float x, float y, float z)
{
    rm::LoadSource source;
    source.fileName = fileName ? fileName : "";
    return AddMesh(source, rm::loadFromFile, x, y, z);
}

rm::Frame* TDXCore::AddMeshFromMem(const void* data, int size, float x, float y, float z)
{
    rm::LoadSource source;
    source.data = data;
    // A negative size would turn into a huge size_t, so it counts as 0.
    source.size = size > 0 ? static_cast<size_t>(size) : 0;
    return AddMesh(source, rm::loadFromMemory, x, y, z);
}
