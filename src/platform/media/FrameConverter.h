#pragma once

#include "FfmpegHandles.h"

#include <QImage>
#include <QSize>

namespace media {

// Turns decoded pictures into screen images of a given size.
class FrameConverter {
public:
    // A null image when the picture's pixel layout cannot be converted.
    QImage convert(const AVFrame& picture, QSize size);

private:
    ScalerHandle scaler_;
};

}  // namespace media
