/*
 * Keeps the floor's frame and texture and writes sheet pixels straight into the texture's image.
 * Until Take succeeds, and again after Release, Upload and Fill do nothing and Palette is empty.
 * Both pointers are borrowed: they are cleared here, not deleted.
 */
#include "FloorTexture.h"

#include "platform/rm/Frame.h"
#include "platform/rm/Texture.h"
#include "scene3d/DXCore.h"
#include "workspace/challenges/TargetOverlay.h"
#include "workspace/sheet/Sheet.h"

bool TFloorTexture::Take(rm::Frame* frame)
{
    rm::Texture* texture = TDXCore::MeshTexture(frame);
    const rm::Image* floor = texture ? &texture->image() : nullptr;
    if (!frame || frame->visuals().empty() || !floor || !floor->paletted || floor->width != TSheet::kSize
        || floor->height != TSheet::kSize || floor->bytesPerLine < TSheet::kSize)
        return false;
    // Stored only after the tests pass, so a refused frame leaves an earlier floor in place.
    FFloorFrame = frame;
    FFloorTexture = texture;
    return true;
}

void TFloorTexture::Release()
{
    FFloorTexture = nullptr;
    FFloorFrame = nullptr;
}

void TFloorTexture::Upload(const TSheet& sheet, const TTargetOverlay* overlay)
{
    if (!FFloorTexture)
        return;
    rm::Image& floor = FFloorTexture->image();
    if (!sheet.CopyRowsTo(floor.row(0), floor.bytesPerLine))
        return;
    // Laid on after the copy, which would otherwise overwrite it.
    if (overlay)
        overlay->LayOver(floor.row(0), floor.bytesPerLine, sheet);
    FFloorTexture->changed(true, false);
}

void TFloorTexture::Fill(int colorIndex)
{
    if (!FFloorTexture)
        return;
    rm::Image& floor = FFloorTexture->image();
    if (TSheet::FillRows(floor.row(0), floor.bytesPerLine, colorIndex))
        FFloorTexture->changed(true, false);
}

// Entries keep their order, so a sheet's index is also the position in this list.
std::vector<QRgb> TFloorTexture::Palette() const
{
    std::vector<QRgb> palette;
    if (FFloorTexture)
        for (const rm::PaletteEntry& entry : FFloorTexture->image().palette)
            palette.push_back(qRgb(entry.red, entry.green, entry.blue));
    return palette;
}
