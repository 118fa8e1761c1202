#pragma once

#include "platform/files/Result.h"
#include "platform/xreader/XModel.h"

#include <cstdint>
#include <span>
#include <vector>

namespace xreader {

// The model reader's answer, written to its standard output: "XRM1", then the meshes, the
// frames and the animation, every list after its count, all numbers 32 bits little-endian,
// every text a count of bytes and the bytes.
//
// The answer comes from a process that may have been fed a damaged file, so reading it trusts
// nothing: a count is believed only when the bytes left can hold that many items, and anything
// short, long or out of place fails the whole answer.
class XReply {
public:
    static std::vector<uint8_t> write(const XModel& model);
    // Refused, without a message and unlogged (the caller knows which model it was), unless the
    // bytes are exactly one well-formed answer.
    static files::Result<XModel> read(std::span<const uint8_t> bytes);
};

}  // namespace xreader
