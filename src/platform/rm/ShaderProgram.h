#pragma once

#include "platform/rm/GlApi.h"

#include <string>

namespace rm {

// Compiles and links one vertex and one fragment shader. A shader that does not compile and a
// program that does not link put the driver's own log in the developer's log and leave no
// card object behind. The thread whose context is current.
class ShaderProgram {
public:
    // The linked program, or 0.
    static unsigned link(GlApi& gl, const std::string& vertexSource, const std::string& fragmentSource);
};

}  // namespace rm
