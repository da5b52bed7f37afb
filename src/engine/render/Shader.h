#pragma once

#include "engine/render/Gl.h"

#include <cstdint>
#include <string_view>

namespace engine::render {

// A linked GL program. Sources are written once for GLSL 3.30 core and GLSL ES 3.00: only the
// first line differs, so each body starts after the version line that Build puts in front. The
// program belongs to the GL context current when it was built: once the window's context has
// changed it is gone with the old one, and is neither used nor deleted.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    // False (with the compiler's log) when the sources do not compile or link. Needs a window.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
    GLuint Id() const { return m_Program; }
    // True while the program exists in the current window's context.
    bool IsLive() const;
    // Forgets the program without deleting it: its context is already gone.
    void Abandon() { m_Program = 0; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_Program, name); }

private:
    GLuint m_Program = 0;
    std::uint64_t m_Context = 0;
};

} // namespace engine::render
