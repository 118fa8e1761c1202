/*
 * Reads one mesh from a source, bakes its frame placement into the vertices and stores the result
 * as material groups. Groups change only through setGroups(), which trades the resource id for a
 * new one, so card copies kept under the old id get dropped.
 */
#include "MeshBuilder.h"

#include "platform/core/Faults.h"
#include "platform/rm/GpuResources.h"
#include "platform/rm/XFile.h"

namespace rm {

MeshBuilder::MeshBuilder()
    : id_(newResourceId())
{
}

MeshBuilder::~MeshBuilder()
{
    retireResourceId(id_);
}

ResultCode MeshBuilder::setPerspective(bool on)
{
    perspective_ = on;
    return kOk;
}

ResultCode MeshBuilder::setQuality(uint32_t quality)
{
    quality_ = quality;
    return kOk;
}

void MeshBuilder::setGroups(std::vector<MeshGroup> groups)
{
    groups_ = std::move(groups);
    retireResourceId(id_);  // the card's copy of the old meshes is stale
    id_ = newResourceId();
}

// The old groups stay until the new ones are complete, so a load that returns an error leaves the
// builder's meshes as they were.
ResultCode MeshBuilder::load(
    const LoadSource& source, uint32_t position, uint32_t flags, TextureCallback callback, void* argument)
{
    win::setLastError(0);
    ResultCode error = kOk;
    const std::unique_ptr<XFile> file = XFile::read(source, flags, &error);
    if (!file)
        return error;
    const auto meshes = file->meshesInOrder();
    const size_t wanted = (flags & loadByPosition) != 0 ? position : 0;
    if (wanted >= meshes.size())
        return kErrNotFound;  // no object left at that position: the caller's loop ends here

    const auto& [mesh, placement] = meshes[wanted];
    std::vector<MeshGroup> groups = withTextures(*mesh, callback, argument);
    // Normals need their own matrix, as under uneven scaling the placement would tilt them off
    // their surface; normalized() then takes out the scale.
    const Matrix normals = normalMatrix(placement);
    for (MeshGroup& group : groups) {
        for (MeshVertex& v : group.vertices) {
            v.position = transformPoint(v.position, placement);
            v.normal = normalized(transformDirection(v.normal, normals));
            v.faceNormal = normalized(transformDirection(v.faceNormal, normals));
        }
    }
    setGroups(std::move(groups));
    return kOk;
}

}  // namespace rm
