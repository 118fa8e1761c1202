#pragma once

#include <assimp/Importer.hpp>
#include <assimp/scene.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

// A text ".x" file loaded from memory through Assimp, handed back in the file's own terms.
// Assimp turns ".x" files into its right-handed, bottom-up-texture world (z negated, windings
// reversed, v flipped); this undoes that, so tests speak of the left-handed space the files
// are written in: x east, y up, z north, corners clockwise seen from the front, v = 0 on the
// image's top row.
class LoadedModel {
public:
    explicit LoadedModel(const std::string& text);
    LoadedModel(const LoadedModel&) = delete;
    LoadedModel& operator=(const LoadedModel&) = delete;

    bool loaded() const { return scene_ != nullptr; }
    std::string error() const { return importer_.GetErrorString(); }

    struct Corner {
        aiVector3D position;
        aiVector3D normal;
        float u = 0.0f;
        float v = 0.0f;
    };
    struct Triangle {
        std::array<Corner, 3> corners;
        std::string texture;
    };

    // Every triangle, placed by its frames' rest transforms or, given a key time, by the
    // animation's keys at exactly that time (std::out_of_range when a track has none there).
    std::vector<Triangle> triangles(std::optional<int> keyTime = std::nullopt) const;
    // Where a frame's origin lies in the rest pose; std::out_of_range when there is no such frame.
    aiVector3D frameOrigin(const std::string& frame) const;
    // The animation set, or null.
    const aiAnimation* animation() const;
    // A frame's transform relative to its parent at a key time, as Assimp keeps it.
    aiMatrix4x4 trackTransform(const aiNodeAnim& track, int keyTime) const;

private:
    aiMatrix4x4 globalTransform(const aiNode* node, std::optional<int> keyTime) const;
    void collect(const aiNode* node, std::optional<int> keyTime, std::vector<Triangle>& out) const;

    Assimp::Importer importer_;
    const aiScene* scene_ = nullptr;
};
