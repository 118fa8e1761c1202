#pragma once

#include "platform/rm/Constants.h"
#include "platform/rm/CoreTypes.h"
#include "platform/rm/Image.h"

#include <cstdint>
#include <string>

namespace rm {

// A picture laid on meshes. Its image is writable; after writing, changed() tells the
// renderer to take the new pixels.
class Texture final : public Object {
public:
    explicit Texture(Image image);

    // Reads a BMP (or any picture Qt reads); palette pictures stay palette pictures.
    static ResultCode load(const std::string& fileName, Texture** out);

    Image& image() { return image_; }
    const Image& image() const { return image_; }
    ResultCode changed(bool pixels, bool palette);
    uint64_t version() const { return version_; }
    uint64_t id() const { return id_; }

    // Pixels of the transparent colour (0x00RRGGBB) are not drawn while decal transparency is on.
    ResultCode setDecalTransparency(bool on);
    ResultCode setDecalTransparentColor(uint32_t color);
    bool decalTransparency() const { return transparency_; }
    uint32_t transparentColor() const { return transparentColor_; }

    // The pixels as 0xAARRGGBB, transparent ones with alpha 0: what the renderer uploads.
    void toArgb(uint32_t* out) const;

private:
    ~Texture() override;

    Image image_;
    uint64_t id_;
    uint64_t version_ = 1;
    bool transparency_ = false;
    uint32_t transparentColor_ = 0;
};

}  // namespace rm
