/*
 * Works out what a finished battle pays. RecieveBattleReward clears the last result, then takes
 * the endless or the main-line branch. Each branch sets the experience and gold fields, calls Pay
 * to pass them to the player and the bank, and then gathers items in _rewardResources, which are
 * listed here but not handed out.
 */
#include "battle/rewards/RewardController.h"

#include <algorithm>

#include "battle/chapters/Chapter.h"
#include "battle/player/PlayerController.h"
#include "battle/rewards/BattleRewardConfig.h"
#include "economy/bank/BankController.h"
#include "economy/bank/IWaveProvider.h"
#include "economy/items/IResource.h"
#include "economy/items/ItemFactory.h"
#include "engine/random/Random.h"

namespace battle {

RewardController::RewardController(BattleRewardConfig& battleRewardConfig,
                                   PlayerController& playerController,
                                   economy::BankController& bankController,
                                   economy::ItemFactory& itemFactory,
                                   economy::IWaveProvider& waveProvider)
    : _battleRewardConfig(battleRewardConfig),
      _playerController(playerController),
      _bankController(bankController),
      _itemFactory(itemFactory),
      _waveProvider(waveProvider) {}

void RewardController::RecieveBattleReward(bool isWin) {
    _rewardResources.clear();
    _battleGoldValue = 0.0f;
    _battleExpValue = 0.0f;
    // The reset comes first so that without a chapter the result reads as empty, not as the
    // previous battle's.
    if (!_currentChapter) return;
    const int wave = _waveProvider.GetCurrentWave();
    if (_currentChapter->IsEndless)
        RewardEndless(wave);
    else
        RewardMainLine(*_currentChapter, wave, isWin);
}

void RewardController::RewardMainLine(const Chapter& chapter, int wave, bool isWin) {
    const BattleRewardConfig& c = _battleRewardConfig;
    const auto n = static_cast<float>(chapter.ChapterNumber);
    const auto waves = static_cast<float>(chapter.MonsterConfigs.size());
    // A chapter without wave entries counts as fully played.
    const float progress = waves > 0.0f ? std::min(static_cast<float>(wave) / waves, 1.0f) : 1.0f;
    // Chapter 3 at wave 5 of 20, with an increment of 10 and a first-chapter value of 50, gives
    // 0.25 * (10 * 3 + 50) = 20.
    _battleExpValue = progress * (c.ChapterExpIncrement * n + c.FirstChapterExp);
    _battleGoldValue = progress * (c.ChapterGoldIncrement * n + c.FirstChapterGold);
    Pay();
    // Item counts grow with the chapter number but not with progress, and the cast drops the
    // fraction: 1.5 per chapter gives 4 in chapter 3.
    const int scrolls = static_cast<int>(c.FirstChapterEnchantScrolls * n);
    const int parts = static_cast<int>(c.FirstChapterEquipmentParts * n);
    if (isWin) {
        AddResources(economy::ResourceType::ScrollOfEnchant, scrolls);
        AddResources(economy::ResourceType::EquipmentPart, parts);
    } else if (scrolls >= 2) {
        // A loss pays half the scrolls, rounded down, and no parts: 5 become 2.
        AddResources(economy::ResourceType::ScrollOfEnchant, scrolls / 2);
    }
}

void RewardController::RewardEndless(int wave) {
    const BattleRewardConfig& c = _battleRewardConfig;
    _battleExpValue = c.EndlessChapterExp * static_cast<float>(wave);
    _battleGoldValue = c.EndlessChapterGold * static_cast<float>(wave);
    Pay();
    // With a threshold of 10, wave 27 makes 2 steps; the test keeps a threshold of 0 from
    // dividing.
    const int steps = c.EndlessWaveThreshold > 0 ? wave / c.EndlessWaveThreshold : 0;
    if (steps > 0) {
        const auto k = static_cast<float>(steps);
        AddResources(economy::ResourceType::ScrollOfEnchant,
                     static_cast<int>(c.EndlessChapterEnchantScrolls * k));
        // Both branches roll once, so an endless battle gives at most one bonus scroll.
        if (RollBonusScroll()) AddResources(economy::ResourceType::ScrollOfEnchant, 1);
        AddResources(economy::ResourceType::EquipmentPart,
                     static_cast<int>(c.EndlessChapterEquipmentParts * k));
    } else if (RollBonusScroll()) {
        AddResources(economy::ResourceType::ScrollOfEnchant, 1);
    }
}

void RewardController::Pay() {
    _playerController.AddMetaExp(_battleExpValue);
    // The bank reads a gold amount of 0 as "the dropped gold of this wave": a reward of
    // nothing must not turn into a payment.
    if (_battleGoldValue > 0.0f) _bankController.RecieveGold(_battleGoldValue, false);
}

void RewardController::AddResources(economy::ResourceType type, int count) {
    for (int i = 0; i < count; ++i)
        if (const economy::IResource* resource = _itemFactory.CreateResource(type, 1))
            AddRewardResource(*resource);
}

// Counts one item per call, merging those with the same ItemId. The entry keeps a pointer to the
// first such resource, so that object must outlive the list.
void RewardController::AddRewardResource(const economy::IResource& resource) {
    for (RewardResource& entry : _rewardResources) {
        if (entry.Resource->ItemId() == resource.ItemId()) {
            entry.Amount += 1;
            return;
        }
    }
    _rewardResources.push_back({&resource, 1});
}

bool RewardController::RollBonusScroll() const {
    // DropChance is a percentage: 25 means a roll below 0.25.
    return engine::Random::Value() < _battleRewardConfig.DropChance / 100.0f;
}

}  // namespace battle
