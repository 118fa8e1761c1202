#pragma once

#include "platform/files/Result.h"
#include "workspace/sheet/Sheet.h"

#include <QRgb>
#include <QString>

#include <span>

// Lays a picture file onto the sheet at 1:1 scale: a wider or taller picture gives its middle
// 256 columns or rows, a smaller one is centred and the pixels around it keep what they held.
// Each colour becomes the nearest entry of the given palette (the floor texture's, up to 256
// entries, nearest by squared RGB distance, the lowest entry on a tie).
class TBackgroundPicture {
public:
    // A refused picture leaves the sheet untouched; its reason is logged in "oze.workspace.sheet".
    // A palette of fewer than 16 entries is replaced by the sheet's own sixteen colours.
    static files::Result<void> LoadBackgroundPicture(
        const QString& fileName, std::span<const QRgb> palette, TSheet& sheet);
};
