/*
 * Draws the world in instanced batches: the opaque shapes, then the ground if asked for, then the
 * transparent shapes. Render is the entry point for a frame; it calls Upload to pack the instances
 * into the next buffer of a ring, then issues one draw for each non-empty shape list, walking that
 * buffer in the order it was written. The fence set at the end of Render is what Upload waits on
 * when it comes round to that buffer again. Initialize must have succeeded before the first
 * Render.
 */
#include "gl/WorldRenderer.h"

#include <algorithm>
#include <cstring>

namespace frontend {
namespace {

// Lit and fogged per vertex: Mesa's software renderer shades fragments on its worker threads
// at a cost per pixel, and a full screen of tiles under a crowd is half a million of them,
// while the low-poly meshes have few vertices each and light alike at either rate.
const char* InstancedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aRow0;
layout(location = 3) in vec4 aRow1;
layout(location = 4) in vec4 aRow2;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;
out vec4 vColor;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(aRow0, p), dot(aRow1, p), dot(aRow2, p));
    vec3 n = normalize(vec3(dot(aRow0.xyz, aNormal), dot(aRow1.xyz, aNormal), dot(aRow2.xyz, aNormal)));
    // The tint's weight keeps the vertex's own colour (eyes) or shades the instance's.
    vec3 albedo = mix(aColor.rgb, aTint.rgb, aTint.a);
    vec3 toEye = normalize(uCamera - world);
    vec3 sun = normalize(vec3(0.45, 0.85, -0.3));
    float diffuse = max(dot(n, sun), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0) * 0.25;
    vec3 lit = albedo * (0.38 + 0.22 * sky + 0.62 * diffuse) + rim;
    float d = length(uCamera.xz - world.xz);
    float fog = clamp((d - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    vColor = vec4(mix(lit, uFogColor, fog * 0.85), aColor.a);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* InstancedFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
)";

// Needs no vertex data: the two low bits of gl_VertexID pick the corner, so vertices 0 to 3 give
// (-1, -1), (1, -1), (-1, 1) and (1, 1), which a triangle strip joins into a square.
const char* GroundVertex = R"(#version 330 core
uniform mat4 uViewProjection;
uniform vec3 uCenter;
uniform float uHalf;
out vec3 vWorld;
void main() {
    vec2 corner = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, (gl_VertexID & 2) == 0 ? -1.0 : 1.0);
    vec3 world = vec3(uCenter.x + corner.x * uHalf, uCenter.y, uCenter.z + corner.y * uHalf);
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Computed per fragment, as one quad has no vertices inside it to carry tiles or fog. Tiles are 2
// units wide: the point x = 5, z = 3 lies in tile (2, 1), whose sum is odd, so it takes uGroundB.
// Since mod stays non-negative here, the chequer runs on unbroken across zero. Seams darken within
// 4% of a tile's edge.
const char* GroundFragment = R"(#version 330 core
in vec3 vWorld;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform vec3 uGroundA;
uniform vec3 uGroundB;
out vec4 oColor;
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
void main() {
    vec2 tile = floor(vWorld.xz / 2.0);
    vec2 inTile = fract(vWorld.xz / 2.0);
    float h = hash(tile);
    vec3 c = mix(uGroundA, uGroundB * 0.9, step(0.5, mod(tile.x + tile.y, 2.0)));
    c *= 0.92 + 0.16 * h;
    // Fine blades: a little high-frequency shade.
    c *= 0.95 + 0.1 * hash(floor(vWorld.xz * 6.0));
    float edge = min(min(inTile.x, 1.0 - inTile.x), min(inTile.y, 1.0 - inTile.y));
    c *= mix(0.82, 1.0, smoothstep(0.0, 0.04, edge));
    float d = length(uCamera.xz - vWorld.xz);
    float fog = clamp((d - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    oColor = vec4(mix(c, uFogColor, fog * 0.85), 1.0);
}
)";

}  // namespace

WorldRenderer::~WorldRenderer() {
    for (GLsync& fence : _fences)
        if (fence) glDeleteSync(fence);
    glDeleteBuffers(RingSize, _ring);
    if (_groundVao) glDeleteVertexArrays(1, &_groundVao);
}

bool WorldRenderer::Initialize(std::string& error) {
    if (!_instanced.Build("instanced", InstancedVertex, InstancedFragment, error)) return false;
    if (!_ground.Build("ground", GroundVertex, GroundFragment, error)) return false;
    glGenBuffers(RingSize, _ring);
    // 16,384 instances (1 MiB) a buffer to start with: a big battle never grows it.
    Grow(16384 * static_cast<GLsizeiptr>(sizeof(Instance)));
    // After the ring exists, because Create points the instance attributes at its first buffer.
    _meshes.Create(_ring[0]);
    glGenVertexArrays(1, &_groundVao);
    return true;
}

// Gives each buffer of the ring new storage and drops what it held. GL keeps the old storage alive
// for draws still queued, so the fences guarding it can go without a wait.
void WorldRenderer::Grow(GLsizeiptr bytes) {
    _instanceCapacity = bytes;
    for (int i = 0; i < RingSize; ++i) {
        if (_fences[i]) {
            glDeleteSync(_fences[i]);
            _fences[i] = nullptr;
        }
        glBindBuffer(GL_ARRAY_BUFFER, _ring[i]);
        glBufferData(GL_ARRAY_BUFFER, _instanceCapacity, nullptr, GL_DYNAMIC_DRAW);
    }
}

// Writes the opaque lists and then the transparent ones, each in shape order. Render counts its
// offsets in that same order, so the two must change together. On false, Render draws no instances
// but can still draw the ground.
bool WorldRenderer::Upload(const InstanceBatches& batches) {
    const auto bytes =
        static_cast<GLsizeiptr>(batches.Total()) * static_cast<GLsizeiptr>(sizeof(Instance));
    // Doubling the need leaves room for growth: 20,000 instances of 64 bytes need 1,280,000 bytes,
    // more than the first 1,048,576, and get 2,560,000.
    if (bytes > _instanceCapacity) Grow(std::max(bytes * 2, _instanceCapacity * 2));
    _current = (_current + 1) % RingSize;
    if (GLsync& fence = _fences[_current]) {
        // Two frames old: normally long done, so this returns at once.
        glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        glDeleteSync(fence);
        fence = nullptr;
    }
    glBindBuffer(GL_ARRAY_BUFFER, _ring[_current]);
    _meshes.SetInstanceBuffer(_ring[_current]);
    // Mapping a length of zero is a GL error, so an empty frame stops here; that counts as
    // success.
    if (bytes == 0) return true;
    auto* out = static_cast<char*>(glMapBufferRange(
        GL_ARRAY_BUFFER, 0, bytes,
        GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT));
    if (!out) return false;
    auto copy = [&](const std::vector<Instance>& list) {
        if (list.empty()) return;
        const size_t n = list.size() * sizeof(Instance);
        std::memcpy(out, list.data(), n);
        out += n;
    };
    for (int s = 0; s < ShapeCount; ++s) copy(batches.Opaque(static_cast<Shape>(s)));
    for (int s = 0; s < ShapeCount; ++s) copy(batches.Transparent(static_cast<Shape>(s)));
    return glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
}

void WorldRenderer::DrawGround(const Mat4& viewProjection, engine::Vector3 cameraPosition,
                               engine::Vector3 center) {
    _ground.Use();
    glUniformMatrix4fv(_ground.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    // Slightly lowered, so flat meshes lying at center.y don't flicker against the ground.
    glUniform3f(_ground.Uniform("uCenter"), center.x, center.y - 0.01f, center.z);
    glUniform1f(_ground.Uniform("uHalf"), GroundHalfSize);
    glUniform3f(_ground.Uniform("uCamera"), cameraPosition.x, cameraPosition.y, cameraPosition.z);
    glUniform3f(_ground.Uniform("uFogColor"), _place.fog.r, _place.fog.g, _place.fog.b);
    glUniform2f(_ground.Uniform("uFog"), FogStart, FogEnd);
    glUniform3f(_ground.Uniform("uGroundA"), _place.groundA.r, _place.groundA.g, _place.groundA.b);
    glUniform3f(_ground.Uniform("uGroundB"), _place.groundB.r, _place.groundB.g, _place.groundB.b);
    // This array has no attributes, but the core profile needs one bound to draw.
    glBindVertexArray(_groundVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ++_drawCalls;
}

void WorldRenderer::Render(const InstanceBatches& batches, const Mat4& view, const Mat4& projection,
                           engine::Vector3 cameraPosition, engine::Vector3 groundCenter,
                           bool ground) {
    _drawCalls = 0;
    _instancesDrawn = 0;
    const Mat4 viewProjection = projection * view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    const bool uploaded = Upload(batches);
    _instanced.Use();
    glUniformMatrix4fv(_instanced.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    glUniform3f(_instanced.Uniform("uCamera"), cameraPosition.x, cameraPosition.y,
                cameraPosition.z);
    glUniform3f(_instanced.Uniform("uFogColor"), _place.fog.r, _place.fog.g, _place.fog.b);
    glUniform2f(_instanced.Uniform("uFog"), FogStart, FogEnd);
    _meshes.Bind();
    // Counts the instances drawn so far and runs on through the transparent pass: with lists of
    // 100, 0 and 50, the first starts at 0, the empty one is skipped, the third starts at 100 and
    // the next at 150.
    GLsizeiptr first = 0;
    auto draw = [&](Shape shape, const std::vector<Instance>& list) {
        if (list.empty() || !uploaded) return;
        const MeshLibrary::Range& range = _meshes.Get(shape);
        // The creature bodies are closed and wound outward: their back half (about half the
        // crowd's triangles) is dropped before the software rasteriser bins it. The view
        // mirrors the engine's left-handed world into GL's eye space, so outward faces reach
        // the screen clockwise. The primitives stay two-sided: tiles and discs are flat.
        if (shape >= Shape::CreatureFirst)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        _meshes.SetInstanceOffset(first);
        // baseVertex is added to each index, so 16-bit indices can reach any shape in the shared
        // vertex buffer.
        glDrawElementsInstancedBaseVertex(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_SHORT,
                                          reinterpret_cast<const void*>(range.firstIndexByte),
                                          static_cast<GLsizei>(list.size()), range.baseVertex);
        first += static_cast<GLsizeiptr>(list.size());
        _instancesDrawn += static_cast<int>(list.size());
        ++_drawCalls;
    };
    for (int s = 0; s < ShapeCount; ++s)
        draw(static_cast<Shape>(s), batches.Opaque(static_cast<Shape>(s)));
    glDisable(GL_CULL_FACE);
    // The ground after the opaque meshes, so the depth test skips what they cover.
    if (ground) DrawGround(viewProjection, cameraPosition, groundCenter);
    // DrawGround switched both the program and the vertex array.
    _instanced.Use();
    _meshes.Bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent instances are still hidden by opaque ones but leave no depth, so one drawn later
    // behind another still shows through it. They go in shape order, not sorted by distance.
    glDepthMask(GL_FALSE);
    for (int s = 0; s < ShapeCount; ++s)
        draw(static_cast<Shape>(s), batches.Transparent(static_cast<Shape>(s)));
    // Depth writes must be back on before the next depth clear, which obeys this mask.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    // Upload has already cleared this slot, so no older fence is lost.
    _fences[_current] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

}  // namespace frontend
