/*
 * Builds a program by compiling the two stages and linking them, stopping at the first step that
 * fails. `program_` is set only after a successful link, so each early return leaves it 0, and the
 * GL objects made up to there are deleted.
 */
#include "host/render/GlProgram.hpp"

#include <epoxy/gl.h>

#include <vector>

namespace host {

namespace {

GLuint compile(GLenum stage, std::string_view source, std::string* error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is passed because a string view need not end in a null character.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE)
        return shader;
    GLint logLength = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &logLength);
    // At least one zeroed character, so the log reads as an empty string when the driver has none.
    std::vector<char> log(static_cast<std::size_t>(logLength > 0 ? logLength : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    if (error != nullptr) {
        *error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    }
    glDeleteShader(shader);
    return 0;
}

} // namespace

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string* error) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0)
        return;
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion and frees it with the program, so this is
    // right whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        if (error != nullptr)
            *error = std::string("link: ") + log;
        glDeleteProgram(program);
        return;
    }
    program_ = program;
}

GlProgram::~GlProgram() {
    if (program_ != 0)
        glDeleteProgram(program_);
}

void GlProgram::use() const {
    glUseProgram(program_);
}

// A -1 is remembered as well, so a missing uniform asks the driver once. Remembered locations stay
// valid because the program is linked only in the constructor.
int GlProgram::location(const char* name) {
    auto it = locations_.find(name);
    if (it != locations_.end())
        return it->second;
    const int location = glGetUniformLocation(program_, name);
    locations_.emplace(name, location);
    return location;
}

} // namespace host
