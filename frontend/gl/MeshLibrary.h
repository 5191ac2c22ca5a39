#pragma once
// The primitive meshes of frontend::Shape in one vertex and one index buffer, each spanning
// -0.5..0.5, with the per-instance attributes bound to a second buffer the renderer fills.
#include <array>

#include "gl/GlApi.h"
#include "model/Look.h"

namespace frontend {

class MeshLibrary {
  public:
    struct Range {
        GLsizei indexCount = 0;
        GLsizeiptr firstIndexByte = 0;
        GLint baseVertex = 0;
    };

    MeshLibrary() = default;
    ~MeshLibrary();
    MeshLibrary(const MeshLibrary&) = delete;
    MeshLibrary& operator=(const MeshLibrary&) = delete;

    // Builds the meshes and the vertex array; the instance buffer is bound at attributes 2..5.
    void Create(GLuint instanceBuffer);
    void Bind() const { glBindVertexArray(_vao); }
    // The buffer the instance attributes read from next (the renderer's ring turns).
    void SetInstanceBuffer(GLuint buffer) { _instances = buffer; }
    // Points the instance attributes at `firstInstance` within the instance buffer.
    void SetInstanceOffset(GLsizeiptr firstInstance) const;
    const Range& Get(Shape shape) const { return _ranges[static_cast<size_t>(shape)]; }

  private:
    GLuint _vao = 0, _vertices = 0, _indices = 0, _instances = 0;
    std::array<Range, ShapeCount> _ranges{};
};

}  // namespace frontend
