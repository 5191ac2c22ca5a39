#pragma once
// The four talents bought with gold: their levels, prices, and their contributions to the
// hero's talent stat layer. Stored under PlayerTalents only from the first purchase.
#include <vector>

#include "container/Inject.h"
#include "economy/talents/Talent.h"

namespace battle {
class PlayerStatsController;
}
namespace save {
class SaveSystem;
}
namespace services {
class Analytics;
}

namespace economy {

class BankController;

class TalentController {
  public:
    QUILLON_INJECT(TalentController, save::SaveSystem& saveSystem, BankController& bankController,
                   battle::PlayerStatsController& playerStatsController,
                   services::Analytics& analytics);

    // Once at start-up: loads the talents (four at level 0 when nothing is stored), then
    // pushes their stats.
    void Initialize();

    const std::vector<Talent>& PlayerTalents() const { return _playerTalents; }

    // Nothing when the gold does not cover the next level's price.
    void LevelUpTalent(TalentName name);
    // Whether LevelUpTalent would buy the next level now.
    bool CanLevelUp(TalentName name) const;
    // Gold to reach `level` (the window passes the current level + 1).
    static double GetRequiredGold(int level);
    // What a talent at `level` adds to its stat.
    static float GetTalentValue(TalentName name, int level);
    // Resets the talent layer and re-adds every talent's contribution.
    void SetPlayerStats();

  private:
    Talent* Find(TalentName name);

    save::SaveSystem& _saveSystem;
    BankController& _bankController;
    battle::PlayerStatsController& _playerStatsController;
    services::Analytics& _analytics;
    std::vector<Talent> _playerTalents;
    // A stored list that could not be read stays in the store: buying is refused meanwhile,
    // so neither it nor the gold is lost.
    bool _storedUnreadable = false;
};

}  // namespace economy
