#pragma once

#include "platform/xreader/XModel.h"

#include <cstdint>
#include <optional>
#include <span>

namespace xreader {

// Reads a ".x" file image with Assimp. Assimp believes the counts and indices a file gives
// before checking them and recurses once per nested frame, so a damaged file can crash it: call
// this only inside the model reader process (or a benchmark that reads files it trusts).
class XImport {
public:
    // Nothing when Assimp refuses the file or its frames nest too deep for the answer.
    static std::optional<XModel> read(std::span<const uint8_t> fileImage);
};

}  // namespace xreader
