/*
 * Loads a picture through Qt into an Image of tightly packed rows, either palette indices or
 * four-byte pixels, and turns it into ARGB on request. Transparency is not stored in the image:
 * toArgb() works it out from the current colour key each time. Whatever alters that output must
 * therefore raise the version, which is how a holder of older pixels can tell they are out of
 * date.
 */
#include "Texture.h"

#include "platform/core/Faults.h"
#include "platform/rm/GpuResources.h"

#include <QFileInfo>
#include <QImage>

#include <cstring>

namespace rm {
namespace {

// Eight-bit indexed pictures keep their indices and palette; every other format is converted to
// 32-bit pixels.
Image fromQImage(const QImage& picture)
{
    Image image;
    image.width = picture.width();
    image.height = picture.height();
    if (picture.format() == QImage::Format_Indexed8) {
        image.paletted = true;
        // Rows are packed without padding, while QImage pads its own to four bytes: a picture 5
        // wide has 5 bytes a row here and 8 there. This is why the pixels are copied row by row
        // and not in one block.
        image.bytesPerLine = image.width;
        for (QRgb c : picture.colorTable())
            image.palette.push_back({static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                static_cast<uint8_t>(qBlue(c))});
        // A file may bring fewer than 256 colours. Filling up the table gives every possible index
        // byte an entry.
        image.palette.resize(256);
        image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
        for (int y = 0; y < image.height; ++y)
            std::memcpy(image.row(y), picture.constScanLine(y), static_cast<size_t>(image.width));
        return image;
    }
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    image.bytesPerLine = image.width * 4;
    image.pixels.resize(static_cast<size_t>(image.bytesPerLine) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.row(y), rgb.constScanLine(y), static_cast<size_t>(image.bytesPerLine));
    return image;
}

}  // namespace

Texture::Texture(Image image)
    : image_(std::move(image))
    , id_(newResourceId())
{
}

Texture::~Texture()
{
    // Announces that the id is finished with, so what was kept under it elsewhere can be let go.
    retireResourceId(id_);
}

ResultCode Texture::load(const std::string& fileName, Texture** out)
{
    *out = nullptr;
    if (const ResultCode r = core::faults::check("LoadTexture"))
        return r;
    // Tested apart from decoding so that a missing file and an unreadable picture give different
    // errors.
    if (!QFileInfo(QString::fromStdString(fileName)).isFile())
        return refused(kErrFileNotFound);
    const QImage picture(QString::fromStdString(fileName));
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return refused(kErrBadFile);
    *out = new Texture(fromQImage(picture));
    return kOk;
}

// Either flag raises the version by one, and both together do no more. With neither set the
// version stays.
ResultCode Texture::changed(bool pixels, bool palette)
{
    if (pixels || palette)
        ++version_;
    return kOk;
}

ResultCode Texture::setDecalTransparency(bool on)
{
    transparency_ = on;
    // The pixels are the same but their alpha is not, so the version has to move as well.
    ++version_;
    return kOk;
}

ResultCode Texture::setDecalTransparentColor(uint32_t color)
{
    // The top byte is dropped, because toArgb() compares the key with plain 24-bit colours.
    transparentColor_ = color & 0xFFFFFF;
    ++version_;
    return kOk;
}

// `out` must have room for width x height values, written top row first with no gaps. With
// transparency on and key 0xFF00FF, a pixel of that colour becomes 0x00FF00FF and one of 0x102030
// becomes 0xFF102030.
void Texture::toArgb(uint32_t* out) const
{
    const uint32_t key = transparentColor_;
    uint32_t palette[256] = {};
    if (image_.paletted) {
        // The key is applied to the palette once, so the pixel loop below is a plain lookup. If
        // two entries hold the key colour, both turn transparent.
        for (size_t i = 0; i < image_.palette.size() && i < 256; ++i) {
            const PaletteEntry& e = image_.palette[i];
            const uint32_t rgb = uint32_t(e.red) << 16 | uint32_t(e.green) << 8 | e.blue;
            palette[i] = (transparency_ && rgb == key) ? rgb : (0xFF000000u | rgb);
        }
    }
    for (int y = 0; y < image_.height; ++y) {
        const uint8_t* src = image_.row(y);
        uint32_t* dst = out + static_cast<size_t>(y) * static_cast<size_t>(image_.width);
        if (image_.paletted) {
            for (int x = 0; x < image_.width; ++x)
                dst[x] = palette[src[x]];
        } else {
            for (int x = 0; x < image_.width; ++x) {
                uint32_t rgb;
                std::memcpy(&rgb, src + 4 * x, 4);
                // Removes the unused top byte, which would otherwise keep the pixel from ever
                // equalling the key.
                rgb &= 0xFFFFFF;
                dst[x] = (transparency_ && rgb == key) ? rgb : (0xFF000000u | rgb);
            }
        }
    }
}

}  // namespace rm
