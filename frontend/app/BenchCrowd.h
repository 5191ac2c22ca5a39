#pragma once
// Extra monster views for frame-time figures: copies of the monster templates walking in
// rings round the hero, with their volumes off so the battle never sees them.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace frontend {

class BenchCrowd {
  public:
    // Copies `count` views, cycling through the monster templates under the asset root.
    int Spawn(engine::Scene& scene, int count);
    // Moves the crowd round `center`; `time` in game seconds.
    void Update(engine::Vector3 center, double time);
    int Count() const { return static_cast<int>(_views.size()); }

  private:
    std::vector<engine::Handle<engine::GameObject>> _views;
};

}  // namespace frontend
