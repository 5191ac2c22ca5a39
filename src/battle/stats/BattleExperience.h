#pragma once
// The battle-level curve of one battle: cumulative experience, the bar thresholds 6 * L^2, and
// one level-up per skill choice. The hero owns one; a new battle starts a new one.
#include "engine/event/Event.h"

namespace battle {

class BattleExperience {
  public:
    engine::Event<int> OnBattleLevelUp;               // the new battle level
    engine::Event<float, float, float> OnExpChanged;  // bar start, bar end, current exp

    // exp += ExpMultiplier * exp; then the level check.
    void AddExp(float exp);
    // Clears a pending choice and checks again; nothing when no choice is pending.
    void SkillChosed();

    int BattleLevel = 0;
    float ExpMultiplier = 1.0f;  // copied from the stats controller at spawn

    float Exp() const { return _exp; }
    float CurrentMaxValueExpForLevel() const { return _currentMaxValueExpForLevel; }
    float NextMaxValueExpForLevel() const { return _nextMaxValueExpForLevel; }
    bool IsChosingSkill() const { return _isChosingSkill; }

    // Cumulative exp at which `level` begins: 6 * level^2, squared in double precision.
    static float LevelThreshold(int level);

  private:
    void CheckLevel();
    void LevelUp();

    float _exp = 0.0f;
    float _currentMaxValueExpForLevel = 0.0f;
    float _nextMaxValueExpForLevel = 0.0f;
    bool _isChosingSkill = false;
};

}  // namespace battle
