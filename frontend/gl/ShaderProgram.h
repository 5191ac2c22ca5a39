#pragma once
// One linked GLSL 330 program; compile and link errors come back as text.
#include <string>

#include "gl/GlApi.h"

namespace frontend {

class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's or linker's log, prefixed by `name`, in `error`.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
               std::string& error);
    void Use() const { glUseProgram(_program); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

  private:
    GLuint _program = 0;
};

}  // namespace frontend
