/*
 * Copies a frame's effect quads into one of three vertex buffers and draws them with a single
 * indexed call. Initialize must succeed first; after that each frame calls Upload, which fills the
 * next buffer in the ring and records how many quads arrived, and then Draw, which uses that count
 * and buffer. The fence Draw leaves behind is what Upload waits on, for up to a second, when the
 * ring returns to the same buffer.
 */
#include "gl/FxRenderer.h"

#include <cstddef>
#include <cstring>
#include <vector>

namespace frontend {
namespace {

// Positions arrive in world space already, so one view-projection matrix is the only transform.
// The locations 0 to 3 must match the attribute setup in Initialize.
const char* FxVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aStyle;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vStyle;
void main() {
    vUv = aUv;
    vColor = aColor;
    vStyle = aStyle;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Shapes by style.x: 0 soft dot, 1 ring (y: thickness), 2 disc (y: soft rim), 3 beam,
// 4 star, 5 warning mark (y: how far it has filled).
const char* FxFragmentSource = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vStyle;
out vec4 oColor;
void main() {
    float r = length(vUv);
    int shape = int(vStyle.x + 0.5);
    float p = vStyle.y;
    float m;
    if (shape == 3) {
        m = pow(max(0.0, 1.0 - abs(vUv.y)), 1.5);
    } else if (r > 1.0) {
        discard;
    } else if (shape == 0) {
        m = pow(1.0 - r, 1.6);
    } else if (shape == 1) {
        float t = max(p, 0.02);
        m = 1.0 - smoothstep(0.0, t, abs(r - (1.0 - t)));
    } else if (shape == 2) {
        m = 1.0 - smoothstep(1.0 - max(p, 0.02), 1.0, r);
    } else if (shape == 4) {
        float cross = max(exp(-abs(vUv.x) * 12.0), exp(-abs(vUv.y) * 12.0)) * (1.0 - r);
        m = clamp(cross + 0.6 * pow(1.0 - r, 3.0), 0.0, 1.0);
    } else {
        float edge = 1.0 - smoothstep(0.0, 0.07, abs(r - 0.92));
        float fill = (1.0 - smoothstep(p - 0.04, p, r)) * 0.5;
        m = max(edge, fill + 0.12);
    }
    float a = vColor.a * m;
    if (a < 0.003) discard;
    oColor = vec4(vColor.rgb * a, a * (1.0 - vStyle.z));
}
)";

}  // namespace

FxRenderer::~FxRenderer() {
    for (GLsync& fence : _fences)
        if (fence) glDeleteSync(fence);
    // GL ignores zero names here, so an object that was never initialized can be destroyed too.
    glDeleteBuffers(RingSize, _vertices);
    glDeleteVertexArrays(RingSize, _vao);
    if (_indices) glDeleteBuffers(1, &_indices);
}

// On a failed build it returns before any buffer exists and _capacity stays 0, so a later Upload
// or Draw does nothing.
bool FxRenderer::Initialize(int quadCapacity, std::string& error) {
    if (!_program.Build("effects", FxVertexSource, FxFragmentSource, error)) return false;
    // 16-bit indices reach 16,384 quads.
    _capacity = quadCapacity > 16384 ? 16384 : quadCapacity;
    std::vector<GLushort> indices(static_cast<size_t>(_capacity) * 6);
    for (int q = 0; q < _capacity; ++q) {
        // The last quad allowed, 16,383, starts at vertex 65,532 and ends at 65,535, the largest
        // value a GLushort holds.
        const auto v = static_cast<GLushort>(q * 4);
        const GLushort quad[6] = {v, static_cast<GLushort>(v + 1), static_cast<GLushort>(v + 2),
                                  v, static_cast<GLushort>(v + 2), static_cast<GLushort>(v + 3)};
        std::memcpy(&indices[static_cast<size_t>(q) * 6], quad, sizeof quad);
    }
    glGenBuffers(1, &_indices);
    glGenVertexArrays(RingSize, _vao);
    glGenBuffers(RingSize, _vertices);
    const auto bytes = static_cast<GLsizeiptr>(_capacity) * 4 * sizeof(FxVertex);
    for (int i = 0; i < RingSize; ++i) {
        glBindVertexArray(_vao[i]);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices[i]);
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_DYNAMIC_DRAW);
        // The element buffer binding belongs to the bound vertex array, so each of the three needs
        // it, while the data is uploaded just once.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        if (i == 0)
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                         GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(FxVertex));
        const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(FxVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(FxVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(FxVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(FxVertex, style)));
    }
    glBindVertexArray(0);
    return true;
}

void FxRenderer::Upload(const FxQuads& quads) {
    _uploaded = 0;
    // Quads beyond the capacity are dropped from the end.
    const int count = quads.QuadCount() < _capacity ? quads.QuadCount() : _capacity;
    if (count == 0) return;
    _current = (_current + 1) % RingSize;
    if (GLsync& fence = _fences[_current]) {
        // Two frames old: normally long done.
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        glDeleteSync(fence);
        fence = nullptr;
    }
    const auto bytes = static_cast<GLsizeiptr>(count) * 4 * sizeof(FxVertex);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices[_current]);
    // Unsynchronized mapping skips the driver's own wait, which the fence above replaces.
    // Invalidating drops the old contents, so the copy has to fill the whole mapped range.
    void* out = glMapBufferRange(
        GL_ARRAY_BUFFER, 0, bytes,
        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (!out) return;
    std::memcpy(out, quads.Vertices().data(), static_cast<size_t>(bytes));
    // An unmap that reports failure means the contents were lost; _uploaded then stays 0 and Draw
    // skips the frame.
    if (glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE) _uploaded = count;
}

void FxRenderer::Draw(const Mat4& viewProjection) {
    _drawCalls = 0;
    if (_uploaded == 0) return;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader has already multiplied colour by alpha. With a = 0.5, style.z = 0 gives half
    // colour plus half background, while style.z = 1 outputs alpha 0 and adds half colour to the
    // full background.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _program.Use();
    glUniformMatrix4fv(_program.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glBindVertexArray(_vao[_current]);
    glDrawElements(GL_TRIANGLES, _uploaded * 6, GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    _fences[_current] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace frontend
