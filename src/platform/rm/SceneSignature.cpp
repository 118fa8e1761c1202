/*
 * Flattens what a picture depends on into words, so that comparing two scenes is comparing two
 * vectors. addScene() writes the scene-wide values, then addFrame() walks the tree, working out
 * world matrices the way the renderer does. The words carry no labels, so values must be added in
 * the same order every time.
 */
#include "SceneSignature.h"

#include "platform/rm/Frame.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/Texture.h"

#include <bit>

namespace rm {

// Bits are compared, not values: 0.0 and -0.0 differ, which costs at most a needless redraw.
void SceneSignature::add(float value)
{
    words_.push_back(std::bit_cast<uint32_t>(value));
}

void SceneSignature::add(uint64_t value)
{
    words_.push_back(static_cast<uint32_t>(value));
    words_.push_back(static_cast<uint32_t>(value >> 32));
}

void SceneSignature::add(const Matrix& matrix)
{
    for (const float value : matrix.m)
        add(value);
}

void SceneSignature::add(const Color& color)
{
    add(color.r);
    add(color.g);
    add(color.b);
}

void SceneSignature::addScene(const Frame& root, const Matrix& camera)
{
    add(camera);
    add(root.sceneBackground());
    const SceneFog& fog = root.sceneFog();
    // Fog off gives 0, while mode 0 switched on gives 1, so the two stay distinct.
    add(static_cast<uint64_t>(fog.enabled ? 1 + fog.mode : 0));
    add(fog.color);
    add(fog.start);
    add(fog.end);
    add(fog.density);
    addFrame(root, Matrix{});
}

void SceneSignature::addFrame(const Frame& frame, const Matrix& parentWorld)
{
    // Each list is closed by its length, so that moving a visual or light from one frame to
    // another never gives the same words.
    const Matrix world = frame.transform() * parentWorld;
    for (const Ref<Light>& light : frame.lights()) {
        add(static_cast<uint64_t>(light->type()));
        add(light->color());
        add(world);
    }
    add(static_cast<uint64_t>(frame.lights().size()));
    for (const Ref<Visual>& visual : frame.visuals()) {
        const auto* builder = dynamic_cast<const MeshBuilder*>(visual.get());
        if (!builder)
            continue;
        // The id stands for the vertices, as replaced groups bring a new id.
        add(builder->id());
        add(static_cast<uint64_t>(builder->quality()));
        add(world);
        for (const MeshGroup& group : builder->groups()) {
            add(group.color);
            // 0 means no texture; real ids start at 1.
            add(group.texture ? group.texture->id() : 0);
            add(group.texture ? group.texture->version() : 0);
        }
    }
    add(static_cast<uint64_t>(frame.visuals().size()));
    for (const Ref<Frame>& child : frame.children())
        addFrame(*child, world);
    add(static_cast<uint64_t>(frame.children().size()));
}

}  // namespace rm
