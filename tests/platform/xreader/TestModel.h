#pragma once

#include "platform/xreader/XModel.h"

namespace xreadertest {

// A root with one child frame holding a textured, normalled triangle, and a track moving the
// child: every part of the reply format in use.
inline xreader::XModel triangleModel()
{
    xreader::XModel model;
    xreader::XModel::Mesh mesh;
    mesh.name = "Tri";
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    mesh.uvs = {{0, 0}, {1, 0}, {0, 1}};
    mesh.triangles = {{0, 2, 1}};
    mesh.color = {0.5f, 0.25f, 1};
    mesh.textureName = "floor.bmp";
    model.meshes.push_back(mesh);
    model.nodes.push_back({"", -1, {}, {}});
    xreader::XModel::Node child{"Body", 0, {}, {0}};
    child.transform.at(3, 0) = 10;
    model.nodes.push_back(child);
    model.hasAnimation = true;
    xreader::Track track;
    track.frameName = "Body";
    track.positions = {{0, {0, 0, 0}}, {10, {0, 5, 0}}};
    track.rotations = {{0, {1, 0, 0, 0}}};
    track.scales = {{0, {1, 1, 1}}};
    model.animation.push_back(track);
    return model;
}

}  // namespace xreadertest
