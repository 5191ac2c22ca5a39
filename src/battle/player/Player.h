#pragma once
// The hero of one battle: its live stats, health rules and battle experience (inherited).
// Created by the unit factory at battle start and discarded when the battle ends.
#include "battle/stats/BattleExperience.h"
#include "engine/event/Event.h"

namespace battle {

class PlayerView;

class Player : public BattleExperience {
  public:
    engine::Event<int> OnHealthChanged;  // the new health
    engine::Event<> OnPlayerDeath;

    battle::PlayerView* PlayerView = nullptr;  // pooled scene view; not owned
    float Speed = 0.0f;                        // units per second
    float Armor = 0.0f;
    int Health = 0;  // 0 .. MaxHealth
    int MaxHealth = 0;
    float Damage = 0.0f;
    float FoodRestore = 0.0f;
    float HealthRegeneration = 0.0f;  // percent of MaxHealth per regeneration step

    bool IsPlayerDead() const { return _isPlayerDead; }

    // Health minus `damage`, truncated toward zero; at 0 or below the hero dies. Raises
    // OnPlayerDeath on every such hit, then OnHealthChanged in every case.
    void RecieveDamage(float damage);
    // Up to MaxHealth; the sum is truncated toward zero. Negative lowers health without a
    // death check.
    void RestoreHealth(float health);
    void RestoreHealthPercent(int percent);

  private:
    bool _isPlayerDead = false;
};

}  // namespace battle
