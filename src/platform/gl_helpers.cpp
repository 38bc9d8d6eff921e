/*
 * Builds shader programs and refills buffers in the current OpenGL ES context.
 */
#include "platform/gl_helpers.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace platform {
namespace {

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // The compile result is not asked for here: a shader that failed makes the link fail, and
    // BuildProgram throws then.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: while attached, it lives on until the program is deleted.
    glDeleteShader(shader);
}

}  // namespace

unsigned BuildProgram(const char* vertexShader, const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[1024] = {};
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason));
    }
    return program;
}

void Stream(unsigned target, unsigned buffer, const void* data, std::size_t bytes) {
    // The binding of an index buffer belongs to the bound vertex array, so that must be bound
    // before.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

}  // namespace platform
