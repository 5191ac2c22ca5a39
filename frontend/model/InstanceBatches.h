#pragma once
// The world as the renderer uploads it: per mesh, one list of instances (an affine matrix and
// a colour), opaque and see-through apart. Cleared and refilled every frame; the lists keep
// their capacity, so a frame allocates nothing once they have grown.
#include <array>
#include <string_view>
#include <vector>

#include "Look.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace frontend {

// 64 bytes: three rows of a 3x4 affine matrix, then the colour; the vertex layout reads it.
struct Instance {
    float rows[3][4];
    float color[4];
};

// A label in the world (floating numbers); the text stays valid until the scene changes.
struct WorldLabel {
    engine::Vector3 position;
    std::string_view text;
    engine::Color color;
    int fontSize = 36;
};

class InstanceBatches {
  public:
    void Clear() {
        for (auto& list : _opaque) list.clear();
        for (auto& list : _transparent) list.clear();
        _labels.clear();
    }
    // Scale, then rotation, then translation.
    void Add(Shape shape, engine::Vector3 position, engine::Quaternion rotation,
             engine::Vector3 scale, engine::Color color) {
        auto& list = color.a < 0.999f ? _transparent[static_cast<size_t>(shape)]
                                      : _opaque[static_cast<size_t>(shape)];
        Instance& i = list.emplace_back();
        const engine::Vector3 axes[3] = {rotation * engine::Vector3{scale.x, 0, 0},
                                         rotation * engine::Vector3{0, scale.y, 0},
                                         rotation * engine::Vector3{0, 0, scale.z}};
        const float pos[3] = {position.x, position.y, position.z};
        for (int r = 0; r < 3; ++r) {
            i.rows[r][0] = Component(axes[0], r);
            i.rows[r][1] = Component(axes[1], r);
            i.rows[r][2] = Component(axes[2], r);
            i.rows[r][3] = pos[r];
        }
        i.color[0] = color.r;
        i.color[1] = color.g;
        i.color[2] = color.b;
        i.color[3] = color.a;
    }
    void AddLabel(const WorldLabel& label) { _labels.push_back(label); }

    const std::vector<Instance>& Opaque(Shape shape) const {
        return _opaque[static_cast<size_t>(shape)];
    }
    const std::vector<Instance>& Transparent(Shape shape) const {
        return _transparent[static_cast<size_t>(shape)];
    }
    const std::vector<WorldLabel>& Labels() const { return _labels; }
    int Total() const {
        size_t n = 0;
        for (const auto& list : _opaque) n += list.size();
        for (const auto& list : _transparent) n += list.size();
        return static_cast<int>(n);
    }
    void Reserve(size_t perShape) {
        for (auto& list : _opaque) list.reserve(perShape);
        for (auto& list : _transparent) list.reserve(perShape / 2);
    }

  private:
    static float Component(engine::Vector3 v, int index) {
        return index == 0 ? v.x : (index == 1 ? v.y : v.z);
    }

    std::array<std::vector<Instance>, ShapeCount> _opaque;
    std::array<std::vector<Instance>, ShapeCount> _transparent;
    std::vector<WorldLabel> _labels;
};

}  // namespace frontend
