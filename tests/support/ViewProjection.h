#pragma once

#include "platform/core/Math.h"

#include <QPoint>

#include <cmath>

// Where a world point lands in the 400 x 300 view of the workspace's camera (its field is 0.5),
// by the camera's own placement; `scale` takes it to device pixels.
inline QPoint viewPoint(const core::Matrix& camera, core::Vector point, double scale = 1.0)
{
    constexpr float field = 0.5f;
    const core::Vector d = point - camera.origin();
    const float cx = core::dot(d, camera.axis(0)), cy = core::dot(d, camera.axis(1)),
                cz = core::dot(d, camera.axis(2));
    return {static_cast<int>(std::lround(scale * (200 + 200 * cx / (cz * field)))),
        static_cast<int>(std::lround(scale * (150 - 200 * cy / (cz * field))))};
}
