/*
 * Works out what hits and heals do to the attached hero. A hit is scaled by the armour factor and
 * the shield multiplier before it reaches Player, and timer ticks drive regeneration. Without a
 * hero, hits and heals do nothing, but shield settings are still stored.
 */
#include "battle/player/HeroHealth.h"

#include <algorithm>
#include <cmath>

#include "battle/monsters/IDamageTextSpawner.h"
#include "battle/player/Player.h"
#include "core/GlobalTimer.h"

namespace battle {

// The factor runs from 0.5 to 1.5. Armour 12 against damage 10 gives 2 - 1.2 = 0.8; armour 10
// against damage 20 gives 2 - 0.6 = 1.4. Unarmoured, 1.9 is capped to 1.5.
float HeroHealth::ArmorFactor(float armor, float damage) {
    if (damage < armor) return std::max(0.5f, 2.0f - armor / damage);
    const float k = 2.0f - (armor / damage + 0.1f);
    return std::isnan(k) ? 1.5f : std::min(1.5f, k);  // 0 against 0 counts as unarmoured
}

void HeroHealth::Attach(Player& player, engine::Transform& body) {
    _player = &player;
    _body = &body;
    _regenerationSeconds = 0.0f;
    _globalTimer.OnSecondTick.Add<&HeroHealth::Regenerate>(this);
}

void HeroHealth::Detach() {
    _globalTimer.OnSecondTick.Remove<&HeroHealth::Regenerate>(this);
    _player = nullptr;
    _body = nullptr;
}

void HeroHealth::TakeHit(float damage) {
    if (!_player) return;
    const float final = ArmorFactor(_player->Armor, damage) * damage * _magicShieldMultiplier;
    _player->RecieveDamage(final);
    // The hero may have been detached by his own death event.
    if (_damageTexts && _player && _body) _damageTexts->SpawnDamageText(*_body, final);
    if (_magicShieldCharges > 0) OnDamageBlocked.Invoke(damage);
}

// Three charges at a blockPower of 10 leave a multiplier of 0.7.
void HeroHealth::SetMagicShieldCharges(int charges, float blockPower) {
    _magicShieldCharges = charges;
    _magicShieldMultiplier = 1.0f - static_cast<float>(charges) * blockPower / 100.0f;
}

// Five ticks raise the counter to 5 and the sixth heals and takes it back to 0, so healing comes
// on every sixth tick.
void HeroHealth::Regenerate() {
    if (!_player) return;
    if (_regenerationSeconds < RegenerationPeriod) {
        _regenerationSeconds += 1.0f;
        return;
    }
    _regenerationSeconds -= RegenerationPeriod;
    _player->RestoreHealth(static_cast<float>(_player->MaxHealth) * _player->HealthRegeneration /
                           100.0f);
}

void HeroHealth::RestoreHealth(float health, bool fromFood) {
    if (!_player) return;
    _player->RestoreHealth(fromFood ? _player->FoodRestore : health);
}

// With a threshold of 50 and a maximum of 100, health 51 gets FoodRestore once and health 50 gets
// it doubled.
void HeroHealth::RestoreHealth(float healthThreshold) {
    if (!_player) return;
    const bool above = static_cast<float>(_player->MaxHealth) * healthThreshold / 100.0f <
                       static_cast<float>(_player->Health);
    _player->RestoreHealth(above ? _player->FoodRestore : 2.0f * _player->FoodRestore);
}

void HeroHealth::RestoreHealthPercent(int percent) {
    if (_player) _player->RestoreHealthPercent(percent);
}

}  // namespace battle
