#pragma once

#include "platform/xreader/XModel.h"

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace xreader {

// The models read lately, found by the bytes of the file they were read from. Starting the
// reader costs tens of milliseconds, and the same file is read again and again: a mesh file
// once for each mesh in it, a character for its portrait and again when it is chosen.
// Thread-safe.
class XModelCache {
public:
    explicit XModelCache(size_t capacity)
        : capacity_(capacity)
    {
    }

    // The model read from exactly these bytes, or null.
    std::shared_ptr<const XModel> find(std::span<const uint8_t> fileImage);
    // The least recently used entry goes when the cache is full.
    void add(std::span<const uint8_t> fileImage, std::shared_ptr<const XModel> model);

private:
    struct Entry {
        size_t hash;
        std::vector<uint8_t> fileImage;
        std::shared_ptr<const XModel> model;
    };

    size_t capacity_;
    std::mutex mutex_;
    std::list<Entry> entries_;  // most recently used first
};

}  // namespace xreader
