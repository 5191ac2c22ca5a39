#pragma once
// The hero's health and armour: turns hits into health loss through the armour formula and the
// magic shield, regenerates on the battle's second ticks, heals from food and skills, and shows
// the hero's damage numbers. Attached to the battle's hero at spawn.
#include "engine/event/Event.h"

namespace core {
class GlobalTimer;
}
namespace engine {
class Transform;
}

namespace battle {

class IDamageTextSpawner;
class Player;

class HeroHealth {
  public:
    static constexpr float RegenerationPeriod = 5.0f;  // ticks counted before a heal tick

    explicit HeroHealth(core::GlobalTimer& globalTimer) : _globalTimer(globalTimer) {}
    ~HeroHealth() { Detach(); }
    HeroHealth(const HeroHealth&) = delete;
    HeroHealth& operator=(const HeroHealth&) = delete;

    engine::Event<float> OnDamageBlocked;  // the raw damage of a hit taken with shield charges

    // Null: no damage numbers.
    void SetDamageTexts(IDamageTextSpawner* damageTexts) { _damageTexts = damageTexts; }

    // `body` is where the hero's damage numbers rise. Regeneration starts counting afresh.
    void Attach(Player& player, engine::Transform& body);
    void Detach();

    void TakeHit(float damage);
    void RestoreHealth(float health, bool fromFood);
    // Food pickup: double FoodRestore at or below `healthThreshold` percent of MaxHealth.
    void RestoreHealth(float healthThreshold);
    void RestoreHealthPercent(int percent);
    // Kept across battles, like the shield skill that sets it.
    void SetMagicShieldCharges(int charges, float blockPower);
    int MagicShieldCharges() const { return _magicShieldCharges; }
    float MagicShieldMultiplier() const { return _magicShieldMultiplier; }

    // The armour factor k of a raw hit `damage` against `armor`.
    static float ArmorFactor(float armor, float damage);

  private:
    void Regenerate();

    core::GlobalTimer& _globalTimer;
    IDamageTextSpawner* _damageTexts = nullptr;
    Player* _player = nullptr;
    engine::Transform* _body = nullptr;
    int _magicShieldCharges = 0;
    float _magicShieldMultiplier = 1.0f;
    float _regenerationSeconds = 0.0f;
};

}  // namespace battle
