#include "workspace/sheet/LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

void Plot(TSheet::Pixels pixels, int64_t x, int64_t y, uint8_t entry)
{
    if (x >= 0 && x < TSheet::kSize && y >= 0 && y < TSheet::kSize)
        pixels[static_cast<size_t>(y * TSheet::kSize + x)] = entry;
}

}  // namespace

void TLineRaster::Draw(TSheet::Pixels pixels, QPoint from, QPoint to, int width, uint8_t entry)
{
    if (width <= 1)
        Thin(pixels, from, to, entry);
    else
        Wide(pixels, from, to, width, entry);
}

// Bresenham's walk, written per step of the major axis so that only the steps that can land
// on the sheet are visited, however far off the end points lie. Step k lies k along the major
// axis; the minor offset is k * minor / major rounded to nearest, a tie going toward the start,
// which is exactly where the incremental walk puts it.
void TLineRaster::Thin(TSheet::Pixels pixels, QPoint from, QPoint to, uint8_t entry)
{
    const int64_t dx = int64_t(to.x()) - from.x();
    const int64_t dy = int64_t(to.y()) - from.y();
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    if (major == 0)
        return;
    const int64_t majorStart = xMajor ? from.x() : from.y();
    const int64_t minorStart = xMajor ? from.y() : from.x();
    const int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;

    // Steps whose major coordinate lies in 0..kSize-1; the end point (k = major) is left out.
    int64_t first = majorSign > 0 ? -majorStart : majorStart - (TSheet::kSize - 1);
    int64_t last = majorSign > 0 ? TSheet::kSize - 1 - majorStart : majorStart;
    first = std::max<int64_t>(first, 0);
    last = std::min<int64_t>(last, major - 1);
    for (int64_t k = first; k <= last; ++k) {
        const int64_t along = majorStart + majorSign * k;
        const int64_t across = minorStart + minorSign * ((2 * k * minor + major - 1) / (2 * major));
        if (xMajor)
            Plot(pixels, along, across, entry);
        else
            Plot(pixels, across, along, entry);
    }
}

void TLineRaster::Wide(TSheet::Pixels pixels, QPoint from, QPoint to, int width, uint8_t entry)
{
    // Pixel (i, j) has its centre at (i + 0.5, j + 0.5); the stroke's axis runs through the
    // points' centres for odd widths and through their corners for even ones.
    const double shift = width % 2 ? 0.5 : 0.0;
    const double ax = from.x() + shift, ay = from.y() + shift;
    const double bx = to.x() + shift, by = to.y() + shift;
    const double radius = width / 2.0;
    const double abx = bx - ax, aby = by - ay;
    const double lengthSquared = abx * abx + aby * aby;

    const auto span = [radius](double a, double b) {
        const int low = static_cast<int>(std::floor(std::min(a, b) - radius));
        const int high = static_cast<int>(std::ceil(std::max(a, b) + radius));
        return std::pair{std::max(low, 0), std::min(high, TSheet::kSize - 1)};
    };
    const auto [left, right] = span(ax, bx);
    const auto [top, bottom] = span(ay, by);
    for (int j = top; j <= bottom; ++j) {
        for (int i = left; i <= right; ++i) {
            const double px = i + 0.5 - ax, py = j + 0.5 - ay;
            const double t
                = lengthSquared > 0 ? std::clamp((px * abx + py * aby) / lengthSquared, 0.0, 1.0) : 0.0;
            const double ex = px - t * abx, ey = py - t * aby;
            if (ex * ex + ey * ey < radius * radius)
                pixels[static_cast<size_t>(j) * TSheet::kSize + static_cast<size_t>(i)] = entry;
        }
    }
}
