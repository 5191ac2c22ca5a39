#pragma once
// Pays the end-of-battle reward: account experience and gold by chapter and progress (main
// line) or by wave (endless dungeon), and enchant scrolls and equipment parts one unit at a
// time into the inventory, keeping one display entry per item id for the result window.
// The patrol (idle) rates of the same controller join this class with the patrol screen.
#include <vector>

#include "container/Inject.h"
#include "economy/items/ItemTypes.h"
#include "economy/shop/IPatrolHourGold.h"

namespace economy {
class BankController;
class IResource;
class IWaveProvider;
class ItemFactory;
class PatrolController;
}  // namespace economy

namespace battle {

class BattleRewardConfig;
class Chapter;
class ChapterProgressController;
class PlayerController;

// One card of the result window: the first resource created with that item id (for its icon,
// name and description) and the units this battle gave of it. The shown amount is kept here,
// apart from the inventory's stack, which may be that very object.
struct RewardResource {
    const economy::IResource* Resource = nullptr;
    int Amount = 0;
};

class RewardController final : public economy::IPatrolHourGold {
  public:
    QUILLON_INJECT(RewardController, BattleRewardConfig& battleRewardConfig,
                   PlayerController& playerController, economy::BankController& bankController,
                   economy::ItemFactory& itemFactory, economy::IWaveProvider& waveProvider);

    // Battle set-up; the chapter must outlive the battle's result window.
    void InitializeChapter(const Chapter& chapter) { _currentChapter = &chapter; }
    const Chapter* CurrentChapter() const { return _currentChapter; }

    // Empties the reward list, then pays by the current chapter and wave. Without a chapter
    // nothing is paid.
    void RecieveBattleReward(bool isWin);

    float BattleGoldValue() const { return _battleGoldValue; }
    float BattleExpValue() const { return _battleExpValue; }
    const std::vector<RewardResource>& RewardResources() const { return _rewardResources; }

    // Patrol (idle) income. The furthest chapter and the patrol time come from these sources,
    // set by the entry point; without progress the rates are chapter 1's, without the patrol
    // the accrued time is 0.
    void SetPatrolSources(const ChapterProgressController* progress,
                          economy::PatrolController* patrol) {
        _patrolProgress = progress;
        _patrolController = patrol;
    }
    // The hourly gold and experience of the furthest chapter.
    void CalculatePatrolHourReward();
    // `hours` > 0 pays that many hours; otherwise the accrued patrol time.
    void CalculatePatrolReward(int hours);
    // Pays the amounts computed last; the created resources become PatrolRewardResources.
    void RecievePatrolReward();
    int PatrolGoldInHour() const { return _patrolGoldInHour; }
    int CalculatePatrolGoldInHour() override {
        CalculatePatrolHourReward();
        return _patrolGoldInHour;
    }
    int PatrolExpInHour() const { return _patrolExpInHour; }
    int PatrolGoldValue() const;
    int PatrolExpValue() const;
    int PatrolScrollValue() const;
    int ParolPartValue() const;
    const std::vector<RewardResource>& PatrolRewardResources() const {
        return _patrolRewardResources;
    }

  private:
    void RewardMainLine(const Chapter& chapter, int wave, bool isWin);
    void RewardEndless(int wave);
    void Pay();
    // `count` resources of one unit each, into the inventory and the reward list.
    void AddResources(economy::ResourceType type, int count);
    void AddRewardResource(const economy::IResource& resource);
    void AddPatrolResources(economy::ResourceType type, float amount);
    int PatrolChapter() const;
    // A uniform value in [0, 1] below DropChance / 100.
    bool RollBonusScroll() const;

    BattleRewardConfig& _battleRewardConfig;
    PlayerController& _playerController;
    economy::BankController& _bankController;
    economy::ItemFactory& _itemFactory;
    economy::IWaveProvider& _waveProvider;
    const Chapter* _currentChapter = nullptr;
    float _battleGoldValue = 0.0f;
    float _battleExpValue = 0.0f;
    std::vector<RewardResource> _rewardResources;
    const ChapterProgressController* _patrolProgress = nullptr;
    economy::PatrolController* _patrolController = nullptr;
    int _patrolGoldInHour = 0;
    int _patrolExpInHour = 0;
    float _patrolGoldValue = 0.0f;
    float _patrolExpValue = 0.0f;
    float _patrolScrollValue = 0.0f;
    float _patrolPartValue = 0.0f;
    std::vector<RewardResource> _patrolRewardResources;
};

}  // namespace battle
