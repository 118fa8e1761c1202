/*
 * Holds the OpenGL entry points as members of a struct, all generated from one list macro. Each
 * line of the list gives a function's return type, name and parameter types; it is expanded here
 * to declare the pointers and again in resolve() to look them up, so the two cannot drift apart. A
 * user makes a context current, calls resolve() with that context's lookup function, and calls
 * through the table only if the result was true. Using a further OpenGL function takes one more
 * line in the list.
 */
#pragma once

#include <GL/gl.h>
#include <GL/glext.h>

#include <functional>

namespace rm {

// The OpenGL functions the layer draws with, looked up by name in whichever context is in use:
// the window system's (through Qt) or Mesa's software device (through EGL). Called like the
// functions themselves: gl.glClear(GL_COLOR_BUFFER_BIT).
#define RM_GL_FUNCTIONS(X)                                                                                   \
    X(void, glActiveTexture, GLenum)                                                                         \
    X(void, glAttachShader, GLuint, GLuint)                                                                  \
    X(void, glBindBuffer, GLenum, GLuint)                                                                    \
    X(void, glBindFramebuffer, GLenum, GLuint)                                                               \
    X(void, glBindRenderbuffer, GLenum, GLuint)                                                              \
    X(void, glBindTexture, GLenum, GLuint)                                                                   \
    X(void, glBindVertexArray, GLuint)                                                                       \
    X(void, glBufferData, GLenum, GLsizeiptr, const void*, GLenum)                                           \
    X(GLenum, glCheckFramebufferStatus, GLenum)                                                              \
    X(void, glClear, GLbitfield)                                                                             \
    X(void, glClearColor, GLfloat, GLfloat, GLfloat, GLfloat)                                                \
    X(void, glClearDepth, GLdouble)                                                                          \
    X(void, glCompileShader, GLuint)                                                                         \
    X(GLuint, glCreateProgram)                                                                               \
    X(GLuint, glCreateShader, GLenum)                                                                        \
    X(void, glCullFace, GLenum)                                                                              \
    X(void, glDeleteBuffers, GLsizei, const GLuint*)                                                         \
    X(void, glDeleteFramebuffers, GLsizei, const GLuint*)                                                    \
    X(void, glDeleteProgram, GLuint)                                                                         \
    X(void, glDeleteRenderbuffers, GLsizei, const GLuint*)                                                   \
    X(void, glDeleteShader, GLuint)                                                                          \
    X(void, glDeleteTextures, GLsizei, const GLuint*)                                                        \
    X(void, glDeleteVertexArrays, GLsizei, const GLuint*)                                                    \
    X(void, glDepthFunc, GLenum)                                                                             \
    X(void, glDepthMask, GLboolean)                                                                          \
    X(void, glDisable, GLenum)                                                                               \
    X(void, glDrawArrays, GLenum, GLint, GLsizei)                                                            \
    X(void, glEnable, GLenum)                                                                                \
    X(void, glEnableVertexAttribArray, GLuint)                                                               \
    X(void, glFramebufferRenderbuffer, GLenum, GLenum, GLenum, GLuint)                                       \
    X(void, glFrontFace, GLenum)                                                                             \
    X(void, glGenBuffers, GLsizei, GLuint*)                                                                  \
    X(void, glGenFramebuffers, GLsizei, GLuint*)                                                             \
    X(void, glGenRenderbuffers, GLsizei, GLuint*)                                                            \
    X(void, glGenTextures, GLsizei, GLuint*)                                                                 \
    X(void, glGenVertexArrays, GLsizei, GLuint*)                                                             \
    X(void, glGenerateMipmap, GLenum)                                                                        \
    X(void, glGetProgramInfoLog, GLuint, GLsizei, GLsizei*, GLchar*)                                         \
    X(void, glGetProgramiv, GLuint, GLenum, GLint*)                                                          \
    X(void, glGetShaderInfoLog, GLuint, GLsizei, GLsizei*, GLchar*)                                          \
    X(void, glGetShaderiv, GLuint, GLenum, GLint*)                                                           \
    X(const GLubyte*, glGetString, GLenum)                                                                   \
    X(GLint, glGetUniformLocation, GLuint, const GLchar*)                                                    \
    X(GLboolean, glIsShader, GLuint)                                                                         \
    X(void, glLinkProgram, GLuint)                                                                           \
    X(void, glPixelStorei, GLenum, GLint)                                                                    \
    X(void, glPolygonMode, GLenum, GLenum)                                                                   \
    X(void, glReadPixels, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)                             \
    X(void, glRenderbufferStorage, GLenum, GLenum, GLsizei, GLsizei)                                         \
    X(void, glScissor, GLint, GLint, GLsizei, GLsizei)                                                       \
    X(void, glShaderSource, GLuint, GLsizei, const GLchar* const*, const GLint*)                             \
    X(void, glTexImage2D, GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)        \
    X(void, glTexParameteri, GLenum, GLenum, GLint)                                                          \
    X(void, glTexSubImage2D, GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)     \
    X(void, glUniform1f, GLint, GLfloat)                                                                     \
    X(void, glUniform1i, GLint, GLint)                                                                       \
    X(void, glUniform3f, GLint, GLfloat, GLfloat, GLfloat)                                                   \
    X(void, glUniformMatrix4fv, GLint, GLsizei, GLboolean, const GLfloat*)                                   \
    X(void, glUseProgram, GLuint)                                                                            \
    X(void, glVertexAttribPointer, GLuint, GLint, GLenum, GLboolean, GLsizei, const void*)                   \
    X(void, glViewport, GLint, GLint, GLsizei, GLsizei)

// Looked-up addresses can depend on the context they came from, so a table belongs with its
// context: Device fills one for the window system's context and asks the software context for its
// own. The members share their names with the functions in gl.h. Inside the struct's own methods
// the member is found first, so glGetString in drawsInSoftware() goes through the table and not to
// a linked library. The struct holds only pointers, owns no context and needs no cleanup, but the
// matching context must be current on the calling thread at each call.
struct GlApi {
// X(void, glClear, GLbitfield) becomes void (*glClear)(GLbitfield) = nullptr. The parameter types
// travel as variadic arguments because their number differs; glCreateProgram has none, which gives
// an empty parameter list. Each pointer starts null, so nothing may be called before resolve() has
// filled it. The types in the list must match the real functions exactly, since resolve() casts a
// bare address to whatever is written there and the compiler cannot notice a mistake.
#define RM_GL_MEMBER(result, name, ...) result (*name)(__VA_ARGS__) = nullptr;
    // The helper macro is dropped right after this expansion so that its name does not spread to
    // the files that include this header, while the list itself stays defined because resolve()
    // expands it with a macro of its own. A line added to the list therefore does two things: it
    // adds a member here, and it makes resolve() demand that function. If the window system's
    // context lacks it, resolve() returns false and a hardware device is refused with
    // kErrBadDevice, so the list should name only functions the drawing code needs.
    RM_GL_FUNCTIONS(RM_GL_MEMBER)
#undef RM_GL_MEMBER

    // Looks every function up; false when any is missing.
    bool resolve(const std::function<void*(const char*)>& lookUp);
    // True when the context draws with one of Mesa's software renderers, whatever was asked for.
    bool drawsInSoftware();
};

}  // namespace rm
