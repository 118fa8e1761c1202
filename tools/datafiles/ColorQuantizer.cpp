/*
 * Counts the distinct colours, cuts them into boxes until there are 256 or no box holds two
 * colours, averages each box into a palette entry and then gives every pixel its nearest entry.
 * Boxes keep pixel counts with their colours, so large areas weigh more in both the cuts and the
 * averages.
 */
#include "ColorQuantizer.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace datafiles {

namespace {

struct Entry {
    Rgb color;
    uint32_t count;
};

uint8_t channel(Rgb c, int which)
{
    return which == 0 ? c.r : which == 1 ? c.g : c.b;
}

// A box of distinct colours: the range of its widest channel decides which box is cut next.
struct Box {
    // Needs at least one colour, because the extremes are dereferenced. A tie keeps the earlier
    // channel, and a single colour leaves the range at 0, which marks the box as uncuttable.
    explicit Box(std::vector<Entry> colors)
        : entries(std::move(colors))
    {
        for (int c = 0; c < 3; ++c) {
            const auto [low, high] = std::minmax_element(entries.begin(), entries.end(),
                [c](const Entry& a, const Entry& b) { return channel(a.color, c) < channel(b.color, c); });
            const int range = channel(high->color, c) - channel(low->color, c);
            if (range > widestRange) {
                widestRange = range;
                widestChannel = c;
            }
        }
    }

    std::vector<Entry> entries;
    int widestChannel = 0;
    int widestRange = 0;

    // Weighted by pixel count and rounded: a channel of 10 in three pixels and 20 in one gives 50
    // / 4 = 12.5, stored as 13.
    Rgb mean() const
    {
        double sum[3] = {0, 0, 0}, total = 0;
        for (const Entry& e : entries) {
            for (int c = 0; c < 3; ++c)
                sum[c] += static_cast<double>(channel(e.color, c)) * e.count;
            total += e.count;
        }
        auto average = [&](int c) { return static_cast<uint8_t>(sum[c] / total + 0.5); };
        return {average(0), average(1), average(2)};
    }
};

// Cuts the box at its population's median along its widest channel.
std::pair<Box, Box> cut(Box box)
{
    const int c = box.widestChannel;
    std::sort(box.entries.begin(), box.entries.end(),
        [c](const Entry& a, const Entry& b) { return channel(a.color, c) < channel(b.color, c); });
    uint64_t total = 0;
    for (const Entry& e : box.entries)
        total += e.count;
    uint64_t seen = 0;
    size_t split = 1;
    // Stopping at size - 1 leaves at least one colour on each side, however much one outweighs the
    // rest. Counts of 5, 1 and 4 stop at once, as 2 * 5 >= 10, and split into 5 and 1 + 4 pixels.
    for (; split < box.entries.size() - 1; ++split) {
        seen += box.entries[split - 1].count;
        if (2 * seen >= total)
            break;
    }
    const auto middle = box.entries.begin() + static_cast<std::ptrdiff_t>(split);
    return {Box({box.entries.begin(), middle}), Box({middle, box.entries.end()})};
}

int distance2(Rgb a, Rgb b)
{
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

uint32_t key(Rgb c)
{
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

}  // namespace

IndexedImage ColorQuantizer::quantize(const std::vector<Rgb>& pixels)
{
    if (pixels.size() != IndexedImage::kSize * IndexedImage::kSize)
        throw std::invalid_argument("textures are 256 x 256 pixels");

    std::map<uint32_t, Entry> histogram;
    for (Rgb p : pixels) {
        auto [it, added] = histogram.try_emplace(key(p), Entry{p, 0});
        ++it->second.count;
    }
    std::vector<Entry> all;
    for (const auto& [k, entry] : histogram)
        all.push_back(entry);
    std::vector<Box> boxes{Box(std::move(all))};
    while (boxes.size() < 256) {
        auto widest = std::max_element(boxes.begin(), boxes.end(),
            [](const Box& a, const Box& b) { return a.widestRange < b.widestRange; });
        if (widest->widestRange == 0)
            break;  // every colour has an entry of its own
        auto [low, high] = cut(std::move(*widest));
        *widest = std::move(low);
        // Comes after the assignment, since growing the vector can invalidate `widest`.
        boxes.push_back(std::move(high));
    }

    IndexedImage image;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // A mean can land on the transparent grey even when no pixel has it, so it is moved one
        // step of blue away.
        Rgb c = boxes[i].mean();
        if (c == Rgb{0x7F, 0x7F, 0x7F})
            c.b = 0x80;
        image.palette[i] = c;
    }
    // Remembers the answer for each distinct colour. The search covers all filled entries, as a
    // neighbouring box's mean can be closer than that of the colour's own box; a tie keeps the
    // lowest index.
    std::map<uint32_t, uint8_t> nearest;
    for (size_t i = 0; i < pixels.size(); ++i) {
        auto [it, added] = nearest.try_emplace(key(pixels[i]), 0);
        if (added) {
            int best = 0;
            for (size_t p = 1; p < boxes.size(); ++p)
                if (distance2(image.palette[p], pixels[i])
                    < distance2(image.palette[static_cast<size_t>(best)], pixels[i]))
                    best = static_cast<int>(p);
            it->second = static_cast<uint8_t>(best);
        }
        image.pixels[i] = it->second;
    }
    return image;
}

}  // namespace datafiles
