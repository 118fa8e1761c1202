#pragma once

#include <QRgb>

#include <vector>

class TSheet;
class TTargetOverlay;
namespace rm {
class Frame;
class Texture;
}  // namespace rm

// The floor the turtle walks on and its texture, the 256 x 256 palette picture the sheet is
// copied into: taken once the 3D core has read the floor's mesh, released with the core.
class TFloorTexture {
public:
    // False when `frame` is no floor the sheet fits on: no mesh, or no paletted 256 x 256 texture.
    bool Take(rm::Frame* frame);
    void Release();
    // Copies the sheet's rows into the texture, with a challenge's target faintly beneath the
    // child's lines when there is one; the texture is then drawn anew.
    void Upload(const TSheet& sheet, const TTargetOverlay* overlay = nullptr);
    // The whole texture in one colour, before any sheet is there.
    void Fill(int colorIndex);
    // The texture's colours, which the sheet's indices name; none before the floor is taken.
    std::vector<QRgb> Palette() const;

private:
    rm::Frame* FFloorFrame = nullptr;
    rm::Texture* FFloorTexture = nullptr;
};
