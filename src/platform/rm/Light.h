#pragma once

#include "platform/rm/Constants.h"
#include "platform/rm/CoreTypes.h"

namespace rm {

// A light shines from the frame it hangs on: directional and spot lights along the frame's
// z axis, point and spot lights from its origin; ambient light from everywhere.
class Light final : public Object {
public:
    Light(LightType type, Color color)
        : type_(type)
        , color_(color)
    {
    }

    LightType type() const { return type_; }
    Color color() const { return color_; }
    ResultCode setColor(Color color)
    {
        color_ = color;
        return kOk;
    }

    static constexpr float kUmbra = 0.4f;  // spot cone of full light, radians
    static constexpr float kPenumbra = 0.5f;  // spot cone where the light fades out

private:
    LightType type_;
    Color color_;
};

}  // namespace rm
