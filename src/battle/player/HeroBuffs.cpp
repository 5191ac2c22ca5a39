/*
 * Applies in-battle stat changes: the stats controller computes the new value, and the live hero
 * gets a copy.
 */
#include "battle/player/HeroBuffs.h"

#include "battle/player/HeroMotion.h"
#include "battle/player/Player.h"
#include "economy/stats/PlayerStatsController.h"

namespace battle {

void HeroBuffs::ModifyPlayerParameter(ParameterType parameter, float value,
                                      StatModifyerType modifier) {
    // Must come first, because the cases below read the recomputed totals back. Parameters without
    // a case are recorded here and leave the hero untouched.
    _playerStatsController.SetMultiplierInGame(parameter, value, modifier);
    if (!_player) return;
    const PlayerStatsController& stats = _playerStatsController;
    switch (parameter) {
        case ParameterType::Damage:
            _player->Damage = stats.Damage();
            break;
        case ParameterType::ExpMultiplier:
            _player->ExpMultiplier = stats.Exp();
            break;
        case ParameterType::Armor:
            _player->Armor = stats.Armor();
            break;
        case ParameterType::FoodRestore:
            _player->FoodRestore = stats.FoodRestore();
            break;
        case ParameterType::Speed:
            _player->Speed = stats.Speed();
            _motion.UpdateRunAnimationSpeed();
            break;
        case ParameterType::MaxHealth: {
            // The old maximum is needed for the heal: going from 100 to 120 restores 20. Listeners
            // hear the new maximum before that heal, and _player is read again afterwards.
            const int old = _player->MaxHealth;
            _player->MaxHealth = stats.MaxHealth();
            OnPlayerMaxHealthChanged.Invoke(_player->MaxHealth);
            // A listener may have ended the battle.
            if (_player) _player->RestoreHealth(static_cast<float>(_player->MaxHealth - old));
            break;
        }
    }
}

}  // namespace battle
