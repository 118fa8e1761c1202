/*
 * Tests a model's numbers for NaN and infinity and its indices against the lists they point into.
 * valid() takes the meshes first, then the nodes, then the animation keys, and stops at the first
 * failure. Nothing is repaired, so a model is accepted or refused as a whole.
 */
#include "XModelCheck.h"

#include <algorithm>
#include <cmath>

namespace xreader {
namespace {

bool finite(float f)
{
    return std::isfinite(f);
}

bool finite(const core::Vector& v)
{
    return finite(v.x) && finite(v.y) && finite(v.z);
}

bool finite(const core::Quaternion& q)
{
    return finite(q.w) && finite(q.x) && finite(q.y) && finite(q.z);
}

// The type of the key picks the vector or the quaternion overload of finite(). An empty list
// passes.
template <class T>
bool finiteKeys(const std::vector<Key<T>>& keys)
{
    return std::all_of(
        keys.begin(), keys.end(), [](const Key<T>& k) { return finite(k.time) && finite(k.value); });
}

// A mesh without positions passes only if it has no triangles, normals or texture coordinates
// either.
bool validMesh(const XModel::Mesh& mesh)
{
    const size_t count = mesh.positions.size();
    if ((!mesh.normals.empty() && mesh.normals.size() != count)
        || (!mesh.uvs.empty() && mesh.uvs.size() != count))
        return false;
    const auto finiteVector = [](const core::Vector& v) { return finite(v); };
    if (!std::all_of(mesh.positions.begin(), mesh.positions.end(), finiteVector)
        || !std::all_of(mesh.normals.begin(), mesh.normals.end(), finiteVector))
        return false;
    for (const auto& uv : mesh.uvs) {
        if (!finite(uv[0]) || !finite(uv[1]))
            return false;
    }
    for (const auto& triangle : mesh.triangles) {
        for (uint32_t index : triangle) {
            // With 3 positions, indices 0 to 2 pass and 3 is refused.
            if (index >= count)
                return false;
        }
    }
    return finite(mesh.color.r) && finite(mesh.color.g) && finite(mesh.color.b);
}

bool validNodes(const XModel& model)
{
    // At least one node is required, even for a model without meshes.
    if (model.nodes.empty() || model.nodes[0].parent != -1)
        return false;
    std::vector<int> depth(model.nodes.size(), 0);
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const XModel::Node& node = model.nodes[i];
        // Nodes after the first need a real parent, so a second root is refused here too.
        if (i > 0) {
            // A parent before its child: no cycles, and depths are known when needed.
            if (node.parent < 0 || static_cast<size_t>(node.parent) >= i)
                return false;
            // The root has depth 0, so a chain of 129 nodes ends at depth 128 and passes, while
            // one more node is refused.
            depth[i] = depth[static_cast<size_t>(node.parent)] + 1;
            if (depth[i] > XModelCheck::kMaxFrameDepth)
                return false;
        }
        if (!std::all_of(node.transform.m.begin(), node.transform.m.end(), [](float f) { return finite(f); }))
            return false;
        for (uint32_t mesh : node.meshes) {
            if (mesh >= model.meshes.size())
                return false;
        }
    }
    return true;
}

}  // namespace

bool XModelCheck::valid(const XModel& model)
{
    if (!std::all_of(model.meshes.begin(), model.meshes.end(), validMesh) || !validNodes(model))
        return false;
    return std::all_of(model.animation.begin(), model.animation.end(), [](const Track& t) {
        return finiteKeys(t.positions) && finiteKeys(t.rotations) && finiteKeys(t.scales);
    });
}

}  // namespace xreader
