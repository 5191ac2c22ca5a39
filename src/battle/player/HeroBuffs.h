#pragma once
// The hero's in-battle stat changes: a buff goes to the stats controller and its result onto
// the live hero; a larger maximum health heals by the increase. Attached at spawn.
#include "engine/event/Event.h"
#include "model/StatTypes.h"

namespace battle {

class HeroMotion;
class Player;
class PlayerStatsController;

class HeroBuffs {
  public:
    HeroBuffs(PlayerStatsController& playerStatsController, HeroMotion& motion)
        : _playerStatsController(playerStatsController), _motion(motion) {}

    engine::Event<int> OnPlayerMaxHealthChanged;

    void Attach(Player& player) { _player = &player; }
    void Detach() { _player = nullptr; }

    // Recorded in the stats controller even while there is no hero.
    void ModifyPlayerParameter(ParameterType parameter, float value, StatModifyerType modifier);

  private:
    PlayerStatsController& _playerStatsController;
    HeroMotion& _motion;
    Player* _player = nullptr;
};

}  // namespace battle
