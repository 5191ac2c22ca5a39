#pragma once
// The account ("meta") level curve: cumulative exp, thresholds 5000 * level + 1000 on the
// 0-based level, both values kept in the save table. The hero controller owns one.
#include <array>

#include "engine/event/Event.h"

namespace save {
class SaveSystem;
}

namespace battle {

class MetaExperience {
  public:
    explicit MetaExperience(save::SaveSystem& saveSystem) : _saveSystem(saveSystem) {}

    // Shown level, the threshold just passed, the next threshold.
    engine::Event<int, int, int> OnMetaLevelUp;
    engine::Event<float> OnChangedMetaExpPlayer;

    // Reads PlayerMetaLevel and PlayerMetaExp (the save table's defaults for a new player).
    void Initialize();
    // Adds, raises every level passed, stores both values, then reports the exp.
    void AddMetaExp(float expAmount);
    // Shown level, bar start, bar end, current exp truncated.
    std::array<int, 4> GetMetaInformation() const;

    int PlayerMetaLevel() const { return _playerMetaLevel; }
    float PlayerMetaExp() const { return _playerMetaExp; }

    // Cumulative exp that lifts the 0-based `level` to the next one.
    static int NextLevelThreshold(int level) { return 5000 * level + 1000; }

  private:
    save::SaveSystem& _saveSystem;
    int _playerMetaLevel = 0;
    float _playerMetaExp = 0.0f;
};

}  // namespace battle
