#pragma once
// Floating damage numbers over units: white for damage dealt to monsters, red for damage taken
// by the hero. Monsters report through this object; the hero through PlayerDamageTexts().
#include "battle/monsters/IDamageTextSpawner.h"
#include "container/Inject.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"

namespace olm::quillon {
class EngineObjectContainer;
}

namespace battle {

class DamageTextView;

class DamageTextMediator final : public IDamageTextSpawner {
  public:
    static constexpr engine::Color MonsterDamageColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color PlayerDamageColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr int InitialPoolSize = 32;

    QUILLON_INJECT(DamageTextMediator, olm::quillon::EngineObjectContainer& engineObjects)
        : _engineObjects(engineObjects), _playerDamageTexts(*this) {}
    DamageTextMediator(const DamageTextMediator&) = delete;
    DamageTextMediator& operator=(const DamageTextMediator&) = delete;

    // Battle set-up: finds the floating number template and warms its pool. Until then, and
    // without a template, no number is shown.
    void Initialize();

    void SpawnDamageText(engine::Transform& position, float number) override;
    void SpawnPlayerDamageText(engine::Transform& position, float number);

    // What the hero's controller reports to: its numbers come out red.
    IDamageTextSpawner& PlayerDamageTexts() { return _playerDamageTexts; }

  private:
    class PlayerSpawner final : public IDamageTextSpawner {
      public:
        explicit PlayerSpawner(DamageTextMediator& owner) : _owner(owner) {}
        void SpawnDamageText(engine::Transform& at, float damage) override {
            _owner.SpawnPlayerDamageText(at, damage);
        }

      private:
        DamageTextMediator& _owner;
    };

    void Spawn(engine::Transform& position, float number, engine::Color color);

    olm::quillon::EngineObjectContainer& _engineObjects;
    PlayerSpawner _playerDamageTexts;
    engine::Handle<DamageTextView> _template;
};

}  // namespace battle
