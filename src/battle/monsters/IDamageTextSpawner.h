#pragma once
// Floating damage numbers over a unit, shown by the battle HUD; the hero and the monsters
// report every hit through it. Optional: without one no number is shown.
namespace engine {
class Transform;
}

namespace battle {

class IDamageTextSpawner {
  public:
    virtual ~IDamageTextSpawner() = default;
    virtual void SpawnDamageText(engine::Transform& at, float damage) = 0;
};

}  // namespace battle
