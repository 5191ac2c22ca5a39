/*
 * Accumulates experience and grants one level per skill choice, however much was gained. With 100
 * exp at level 1, level 2 comes at once, while levels 3 and 4 (from 54 and 96) each wait for
 * SkillChosed.
 */
#include "battle/stats/BattleExperience.h"

namespace battle {

float BattleExperience::LevelThreshold(int level) {
    const double l = static_cast<double>(level);
    return static_cast<float>(6.0 * l * l);
}

void BattleExperience::AddExp(float exp) {
    _exp += ExpMultiplier * exp;
    CheckLevel();
}

void BattleExperience::SkillChosed() {
    if (!_isChosingSkill) return;
    _isChosingSkill = false;
    CheckLevel();
}

void BattleExperience::CheckLevel() {
    if (_exp >= _nextMaxValueExpForLevel && !_isChosingSkill) {
        // Set before the event so a handler may call SkillChosed at once.
        _isChosingSkill = true;
        LevelUp();
    }
    OnExpChanged.Invoke(_currentMaxValueExpForLevel, _nextMaxValueExpForLevel, _exp);
}

void BattleExperience::LevelUp() {
    const int oldLevel = BattleLevel;
    BattleLevel = oldLevel + 1;
    _currentMaxValueExpForLevel = LevelThreshold(oldLevel + 1);
    _nextMaxValueExpForLevel = LevelThreshold(oldLevel + 2);
    OnBattleLevelUp.Invoke(BattleLevel);
}

}  // namespace battle
