/*
 * Fills the table of OpenGL function pointers and tells from the renderer's name whether drawing
 * is done in software, which needs the table filled and the context current.
 */
#include "GlApi.h"

#include <string_view>

namespace rm {

bool GlApi::resolve(const std::function<void*(const char*)>& lookUp)
{
    bool complete = true;
// A missing function does not stop the lookups; its pointer stays null and the result turns false.
#define RM_GL_RESOLVE(result, name, ...)                                                                     \
    name = reinterpret_cast<result (*)(__VA_ARGS__)>(lookUp(#name));                                         \
    complete = complete && name != nullptr;
    RM_GL_FUNCTIONS(RM_GL_RESOLVE)
#undef RM_GL_RESOLVE
    return complete;
}

bool GlApi::drawsInSoftware()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (renderer.find(software) != std::string_view::npos)
            return true;
    }
    return false;
}

}  // namespace rm
