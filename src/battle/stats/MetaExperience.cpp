#include "battle/stats/MetaExperience.h"

#include <limits>

#include "core/WholeNumber.h"
#include "save/SaveSystem.h"

namespace battle {

void MetaExperience::Initialize() {
    // Bounds that keep the level below the largest int through any level-up.
    constexpr int mostLevel = std::numeric_limits<int>::max() - 1;
    constexpr float mostExp = 5000.0f * static_cast<float>(mostLevel / 2);
    _playerMetaLevel = _saveSystem.GetNumber(save::NameField::PlayerMetaLevel, 0, mostLevel, 0);
    _playerMetaExp = _saveSystem.GetNumber(save::NameField::PlayerMetaExp, 0.0f, mostExp, 0.0f);
}

void MetaExperience::AddMetaExp(float expAmount) {
    _playerMetaExp += expAmount;
    const int oldLevel = _playerMetaLevel;
    // 64-bit thresholds: the comparison stays defined however large the stored exp grows.
    while (static_cast<double>(_playerMetaExp) >=
           5000.0 * static_cast<double>(_playerMetaLevel) + 1000.0)
        ++_playerMetaLevel;
    // Stored before anyone hears of the change.
    _saveSystem.SetValue(save::NameField::PlayerMetaLevel, _playerMetaLevel);
    _saveSystem.SetValue(save::NameField::PlayerMetaExp, _playerMetaExp);
    // Each level passed gets its own event: going from 0 to 6500 exp sends (2, 1000, 6000), then
    // (3, 6000, 11000).
    for (int level = oldLevel + 1; level <= _playerMetaLevel; ++level)
        OnMetaLevelUp.Invoke(level + 1, NextLevelThreshold(level - 1), NextLevelThreshold(level));
    OnChangedMetaExpPlayer.Invoke(_playerMetaExp);
}

std::array<int, 4> MetaExperience::GetMetaInformation() const {
    const int level = _playerMetaLevel;
    // Level 0 starts its bar at 0, because the formula, which is the previous level's threshold,
    // would give -4000.
    return {level + 1, level == 0 ? 0 : 5000 * level - 4000, NextLevelThreshold(level),
            core::ToWholeNumber(_playerMetaExp)};
}

}  // namespace battle
