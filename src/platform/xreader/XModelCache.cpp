/*
 * Keeps models in a list ordered by use, where find() moves a hit to the front and add() drops
 * entries from the back.
 */
#include "XModelCache.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace xreader {
namespace {

size_t hashOf(std::span<const uint8_t> bytes)
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

std::shared_ptr<const XModel> XModelCache::find(std::span<const uint8_t> fileImage)
{
    const size_t hash = hashOf(fileImage);
    const std::lock_guard lock(mutex_);
    // Different files can share a hash, so the bytes decide; the hash only spares comparing them
    // where it differs.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
        [&](const Entry& e) { return e.hash == hash && std::ranges::equal(e.fileImage, fileImage); });
    if (found == entries_.end())
        return nullptr;
    // splice() relinks the entry without copying it, so the iterator stays valid for the return.
    entries_.splice(entries_.begin(), entries_, found);
    return found->model;
}

void XModelCache::add(std::span<const uint8_t> fileImage, std::shared_ptr<const XModel> model)
{
    Entry entry{hashOf(fileImage), {fileImage.begin(), fileImage.end()}, std::move(model)};
    const std::lock_guard lock(mutex_);
    entries_.push_front(std::move(entry));
    while (entries_.size() > capacity_)
        entries_.pop_back();
}

}  // namespace xreader
