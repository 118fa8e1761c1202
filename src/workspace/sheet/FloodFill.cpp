#include "workspace/sheet/FloodFill.h"

#include <vector>

namespace {

constexpr int kSize = TSheet::kSize;

size_t At(int x, int y)
{
    return static_cast<size_t>(y) * kSize + static_cast<size_t>(x);
}

}  // namespace

// Scan lines with an explicit stack: a whole sheet of one colour must not grow the call stack.
// Each popped seed paints its run to the left and right, then seeds the runs above and below.
void TFloodFill::Fill(TSheet::Pixels pixels, QPoint start, uint8_t entry)
{
    if (!TSheet::OnSheet(start))
        return;
    const uint8_t target = pixels[At(start.x(), start.y())];
    if (target == entry)
        return;

    std::vector<QPoint> seeds{start};
    while (!seeds.empty()) {
        const QPoint seed = seeds.back();
        seeds.pop_back();
        if (pixels[At(seed.x(), seed.y())] != target)
            continue;
        int left = seed.x();
        while (left > 0 && pixels[At(left - 1, seed.y())] == target)
            --left;
        int right = seed.x();
        while (right < kSize - 1 && pixels[At(right + 1, seed.y())] == target)
            ++right;
        for (int x = left; x <= right; ++x)
            pixels[At(x, seed.y())] = entry;

        for (const int y : {seed.y() - 1, seed.y() + 1}) {
            if (y < 0 || y >= kSize)
                continue;
            // One seed per run of the target colour in the neighbouring row.
            bool inRun = false;
            for (int x = left; x <= right; ++x) {
                const bool matches = pixels[At(x, y)] == target;
                if (matches && !inRun)
                    seeds.emplace_back(x, y);
                inRun = matches;
            }
        }
    }
}
