/*
 * Turns vertex and fragment shader sources into a linked program. compile() handles one stage, and
 * link() goes on only while the steps succeed. A failed compile or link is logged with the
 * driver's message, what was made so far is deleted and 0 comes back. On success the caller owns
 * the program and has to delete it.
 */
#include "ShaderProgram.h"

#include "platform/rm/Log.h"

#include <QByteArray>

namespace rm {
namespace {

// Shaders and programs have separate query functions in OpenGL, so the pair to use is passed in as
// member pointers.
template <class Getiv, class GetLog>
QByteArray infoLog(GlApi& gl, unsigned object, Getiv getiv, GetLog getLog)
{
    int length = 0;
    (gl.*getiv)(object, GL_INFO_LOG_LENGTH, &length);
    QByteArray text(length > 0 ? length : 0, '\0');
    if (length > 0)
        (gl.*getLog)(object, length, nullptr, text.data());
    return text.trimmed();
}

unsigned compile(GlApi& gl, unsigned type, const std::string& source)
{
    const unsigned shader = gl.glCreateShader(type);
    const char* text = source.c_str();
    // The null length array marks the source as null-terminated; OpenGL copies the text during the
    // call.
    gl.glShaderSource(shader, 1, &text, nullptr);
    gl.glCompileShader(shader);
    int done = 0;
    gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) {
        qCWarning(lcRm).noquote() << (type == GL_VERTEX_SHADER ? "vertex" : "fragment")
                                  << "shader does not compile:"
                                  << infoLog(gl, shader, &GlApi::glGetShaderiv, &GlApi::glGetShaderInfoLog);
        gl.glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned ShaderProgram::link(GlApi& gl, const std::string& vertexSource, const std::string& fragmentSource)
{
    const unsigned vs = compile(gl, GL_VERTEX_SHADER, vertexSource);
    // When the vertex shader failed, fs becomes 0 without compiling, so the one test below covers
    // both stages.
    const unsigned fs = vs ? compile(gl, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fs) {
        // The vertex shader may have compiled before the fragment shader failed.
        if (vs)
            gl.glDeleteShader(vs);
        return 0;
    }
    const unsigned program = gl.glCreateProgram();
    gl.glAttachShader(program, vs);
    gl.glAttachShader(program, fs);
    gl.glLinkProgram(program);
    // Attached, they live as long as the program needs them.
    gl.glDeleteShader(vs);
    gl.glDeleteShader(fs);
    int linked = 0;
    gl.glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        qCWarning(lcRm).noquote() << "shader program does not link:"
                                  << infoLog(
                                         gl, program, &GlApi::glGetProgramiv, &GlApi::glGetProgramInfoLog);
        gl.glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace rm
