#pragma once
// Draws the battle field: the tiled ground around the camera, then every mesh's opaque
// instances in one instanced call each, then the see-through ones (shadows, auras, glows)
// blended without depth writes. Thousands of monsters cost a handful of draw calls.
// The instances go into a ring of persistent buffers written in place: no storage is made
// or dropped per frame (Mesa's software driver pays a page fault a fresh page), and a fence
// keeps a buffer from being rewritten while its frame is still drawn.
#include <string>
#include <vector>

#include "gl/Mat4.h"
#include "gl/MeshLibrary.h"
#include "gl/ShaderProgram.h"
#include "model/ChapterLook.h"
#include "model/InstanceBatches.h"

namespace frontend {

class WorldRenderer {
  public:
    WorldRenderer() = default;
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    bool Initialize(std::string& error);
    // `groundCenter` is where the ground quad is centred (the followed point); without
    // `ground`, only the instances (pictures of one model).
    void Render(const InstanceBatches& batches, const Mat4& view, const Mat4& projection,
                engine::Vector3 cameraPosition, engine::Vector3 groundCenter, bool ground = true);
    // The chapter's ground shades and fog.
    void SetPlace(const ChapterLook& place) { _place = place; }
    int DrawCalls() const { return _drawCalls; }
    int InstancesDrawn() const { return _instancesDrawn; }

    static constexpr float GroundHalfSize = 70.0f;
    static constexpr float FogStart = 30.0f, FogEnd = 60.0f;

  private:
    void DrawGround(const Mat4& viewProjection, engine::Vector3 cameraPosition,
                    engine::Vector3 center);
    // Writes every batch back to back into the next ring buffer; false if none could be had.
    bool Upload(const InstanceBatches& batches);
    void Grow(GLsizeiptr bytes);

    static constexpr int RingSize = 3;

    ShaderProgram _instanced;
    ShaderProgram _ground;
    MeshLibrary _meshes;
    GLuint _ring[RingSize] = {};
    GLsync _fences[RingSize] = {};
    int _current = 0;
    GLuint _groundVao = 0;
    GLsizeiptr _instanceCapacity = 0;  // bytes of each ring buffer
    int _drawCalls = 0;
    int _instancesDrawn = 0;
    ChapterLook _place = ChapterLook::For(1);
};

}  // namespace frontend
