/*
 * Gives callers one place to create the layer's objects. The creates that build an object here
 * first set *out to null, then ask the fault check for a forced failure, then test their
 * arguments, so a failed call leaves null behind. Textures and devices are passed on to their own
 * classes, which do that work themselves.
 */
#include "System.h"

#include "platform/core/Faults.h"

namespace rm {
namespace {

// Ends a successful create: the object's first reference passes to the caller, so nothing is
// released here.
template <class T>
ResultCode made(T* object, T** out)
{
    *out = object;
    return kOk;
}

}  // namespace

ResultCode System::create(System** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("CreateSystem"))
        return r;
    return made(new System, out);
}

ResultCode System::createFrame(Frame* parent, Frame** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("CreateFrame"))
        return r;
    return made(new Frame(parent), out);
}

ResultCode System::createLight(LightType type, Color color, Light** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("CreateLight"))
        return r;
    // The range test relies on lightAmbient being the lowest and lightParallelPoint the highest
    // value of LightType.
    if (type < lightAmbient || type > lightParallelPoint)
        return refused(kErrBadValue);
    return made(new Light(type, color), out);
}

ResultCode System::createMeshBuilder(MeshBuilder** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("CreateMeshBuilder"))
        return r;
    return made(new MeshBuilder, out);
}

ResultCode System::createAnimationSet(AnimationSet** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("CreateAnimationSet"))
        return r;
    return made(new AnimationSet, out);
}

ResultCode System::loadTexture(const std::string& fileName, Texture** out)
{
    // No fault check here, because Texture::load() makes its own and clears *out.
    return Texture::load(fileName, out);
}

ResultCode System::createDevice(RenderWindow* window, int width, int height, bool software, Device** out)
{
    return Device::create(window, width, height, software, out);
}

ResultCode System::createViewport(
    Device* device, Frame* camera, int x, int y, int width, int height, Viewport** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("CreateViewport"))
        return r;
    if (!device || !camera)
        return refused(kErrBadObject);
    if (width <= 0 || height <= 0)
        return refused(kErrBadValue);
    // The device's height is copied into the rectangle at this moment; the viewport does not ask
    // for it again.
    return made(new Viewport(device, camera, {x, y, width, height, device->height()}), out);
}

}  // namespace rm
