/*
 * Compiles and links GLSL programs and remembers which window context owns each one. Build puts
 * the platform's version line before both bodies, compiles them, links them, and stores the
 * program with its context id only on success. IsLive compares that id with the current one, which
 * guards the deletes in Build and the destructor.
 */
#include "engine/render/Shader.h"

#include "engine/Log.h"
#include "engine/Window.h"

#include <string>

namespace engine::render {

namespace {

#ifdef SKYHUB_GLES
constexpr std::string_view VersionLine = "#version 300 es\n";
#else
constexpr std::string_view VersionLine = "#version 330 core\n";
#endif

// Returns 0 after logging when the stage fails; otherwise the caller owns the shader.
GLuint Compile(std::string_view name, GLenum stage, std::string_view body) {
    const std::string source = std::string(VersionLine) + std::string(body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        LogError(Concat("shader ", name, (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)"),
                        " does not compile: ", log));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

std::uint64_t CurrentContext() {
    const Window* window = Window::Current();
    return window != nullptr ? window->ContextId() : 0;
}

} // namespace

ShaderProgram::~ShaderProgram() {
    if (IsLive()) {
        glDeleteProgram(m_Program);
    }
}

// GL reuses ids between contexts, so a nonzero id alone could name somebody else's program.
bool ShaderProgram::IsLive() const {
    return m_Program != 0 && m_Context == CurrentContext();
}

// The old program goes first, so a failed rebuild leaves the id at 0 rather than the former
// program.
bool ShaderProgram::Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody) {
    if (IsLive()) {
        glDeleteProgram(m_Program);
    }
    m_Program = 0;
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexBody);
    GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentBody);
    if (vertex == 0 || fragment == 0) {
        // GL ignores a delete of 0, so the stage that failed needs no check.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here and go away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        LogError(Concat("shader ", name, " does not link: ", log));
        glDeleteProgram(program);
        return false;
    }
    m_Program = program;
    m_Context = CurrentContext();
    return true;
}

} // namespace engine::render
