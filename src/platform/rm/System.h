#pragma once

#include "platform/rm/AnimationSet.h"
#include "platform/rm/CoreTypes.h"
#include "platform/rm/Device.h"
#include "platform/rm/Frame.h"
#include "platform/rm/Light.h"
#include "platform/rm/MeshBuilder.h"
#include "platform/rm/Texture.h"
#include "platform/rm/Viewport.h"

#include <string>

namespace rm {

class RenderWindow;

// Makes every object of the retained-mode layer. Each create hands the new object out with
// one reference, which the caller owns.
class System final : public Object {
public:
    static ResultCode create(System** out);

    ResultCode createFrame(Frame* parent, Frame** out);
    ResultCode createLight(LightType type, Color color, Light** out);
    ResultCode createMeshBuilder(MeshBuilder** out);
    ResultCode createAnimationSet(AnimationSet** out);
    ResultCode loadTexture(const std::string& fileName, Texture** out);
    ResultCode createDevice(RenderWindow* window, int width, int height, bool software, Device** out);
    ResultCode createViewport(
        Device* device, Frame* camera, int x, int y, int width, int height, Viewport** out);

private:
    System() = default;
};

}  // namespace rm
