#pragma once
// Draws the frame's effect quads (frontend::FxQuads) in one call after the world: depth
// tested against it but not written, premultiplied so one blend both covers (marks, dust)
// and adds light (glows, bolts). The vertices go into a ring of persistent buffers sized
// once for the quads' capacity, with a fence a buffer, as the world's instances do.
#include <string>

#include "fx/FxQuads.h"
#include "gl/GlApi.h"
#include "gl/Mat4.h"
#include "gl/ShaderProgram.h"

namespace frontend {

class FxRenderer {
  public:
    FxRenderer() = default;
    ~FxRenderer();
    FxRenderer(const FxRenderer&) = delete;
    FxRenderer& operator=(const FxRenderer&) = delete;

    bool Initialize(int quadCapacity, std::string& error);
    // Before the world is drawn: Mesa's software driver may finish the queued draws when a
    // buffer is mapped, so mapping after them would wait for the world's rasterising.
    void Upload(const FxQuads& quads);
    // After the world, into its depth.
    void Draw(const Mat4& viewProjection);
    int DrawCalls() const { return _drawCalls; }

  private:
    static constexpr int RingSize = 3;

    ShaderProgram _program;
    GLuint _vao[RingSize] = {};
    GLuint _vertices[RingSize] = {};
    GLsync _fences[RingSize] = {};
    GLuint _indices = 0;
    int _current = 0;
    int _capacity = 0;  // quads
    int _uploaded = 0;  // quads in the current buffer
    int _drawCalls = 0;
};

}  // namespace frontend
