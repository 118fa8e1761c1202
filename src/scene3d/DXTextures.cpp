#include "DXCore.h"

#include "scene3d/DXScene.h"
#include "scene3d/TextureStore.h"

void TDXCore::LoadTextureHeader(const char* archiveName)
{
    TTextureStore::Instance().LoadTextureHeader(archiveName);
}

void TDXCore::SetTexturePath(const char* path)
{
    TTextureStore::Instance().SetTexturePath(path);
}

rm::Texture* TDXCore::GetTexture()
{
    return TTextureStore::Instance().LastTexture;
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
    source.size = size > 0 ? static_cast<size_t>(size) : 0;
    return AddMesh(source, rm::loadFromMemory, x, y, z);
}
