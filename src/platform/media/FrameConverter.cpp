/*
 * Scales a decoded frame and converts its colours into a new RGB32 image, keeping the scaler
 * between calls so that frames of the same layout and sizes reuse it.
 */
#include "FrameConverter.h"

namespace media {

QImage FrameConverter::convert(const AVFrame& picture, QSize size)
{
    const auto format = static_cast<AVPixelFormat>(picture.format);
    if (size.isEmpty() || picture.width <= 0 || picture.height <= 0 || format == AV_PIX_FMT_NONE
        || !sws_isSupportedInput(format))
        return {};
    // sws_getCachedContext frees the old context when it makes a new one.
    scaler_.reset(sws_getCachedContext(scaler_.release(), picture.width, picture.height, format, size.width(),
        size.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_)
        return {};
    // Format_RGB32 and AV_PIX_FMT_RGB32 both mean 32-bit words in the machine's byte order, so
    // sws_scale can write straight into the image.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    uint8_t* planes[] = {image.bits()};
    const int strides[] = {int(image.bytesPerLine())};
    sws_scale(scaler_.get(), picture.data, picture.linesize, 0, picture.height, planes, strides);
    return image;
}

}  // namespace media
