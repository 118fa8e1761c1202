#pragma once

#include "platform/rm/Constants.h"
#include "platform/rm/CoreTypes.h"
#include "platform/rm/LoadSource.h"
#include "platform/rm/Texture.h"
#include "platform/rm/Visual.h"

#include <cstdint>
#include <vector>

namespace rm {

struct MeshVertex {
    Vector position;
    Vector normal;  // smooth normal, for Gouraud and Phong shading
    Vector faceNormal;  // normal of the triangle the vertex belongs to, for flat shading
    float u = 0, v = 0;
};

// Triangles sharing one material: three vertices per triangle, front faces clockwise.
struct MeshGroup {
    std::vector<MeshVertex> vertices;
    Color color{1, 1, 1};
    Ref<Texture> texture;
};

// A visual made of meshes, loaded from a ".x" file or memory image.
class MeshBuilder final : public Visual {
public:
    MeshBuilder();

    ResultCode setPerspective(bool on);
    bool perspective() const { return perspective_; }
    ResultCode setQuality(uint32_t quality);
    uint32_t quality() const { return quality_; }

    // Loads the mesh at `position` (with loadByPosition in flags; otherwise the first), counting
    // the file's meshes depth first, placed by the frames above it. Fails when there is none.
    ResultCode load(const LoadSource& source, uint32_t position, uint32_t flags, TextureCallback callback,
        void* argument);

    const std::vector<MeshGroup>& groups() const { return groups_; }
    void setGroups(std::vector<MeshGroup> groups);
    uint64_t id() const { return id_; }

private:
    ~MeshBuilder() override;

    std::vector<MeshGroup> groups_;
    bool perspective_ = false;
    uint32_t quality_ = qualityFlat | shadeGouraud;
    uint64_t id_;
};

}  // namespace rm
