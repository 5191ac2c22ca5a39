/*
 * Computes and pays two incomes that keep separate amounts and lists: the battle reward and the
 * patrol. The battle reward takes one call, which picks the main-line or endless formula, pays
 * experience and gold through Pay and creates the items. The patrol takes two:
 * CalculatePatrolReward stores the amounts and RecievePatrolReward pays what is stored. Paying
 * does not reset the patrol amounts, so a new calculation has to come before the next payment.
 */
#include "play/rewards/RewardController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "battle/chapters/Chapter.h"
#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "core/WholeNumber.h"
#include "economy/bank/BankController.h"
#include "economy/bank/IWaveProvider.h"
#include "economy/items/IResource.h"
#include "economy/items/ItemFactory.h"
#include "economy/patrol/PatrolController.h"
#include "engine/random/Random.h"
#include "play/rewards/BattleRewardConfig.h"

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
    // The results are reset before the chapter check, so a call without a chapter leaves zeros and
    // an empty list for the result window, not the previous battle's reward.
    _rewardResources.clear();
    _battleGoldValue = 0.0f;
    _battleExpValue = 0.0f;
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
    // The full chapter reward is scaled by the part of the waves reached, at most 1. With an
    // increment of 10 and a base of 100, chapter 3 is worth 130, and wave 5 of 20 pays a quarter
    // of it, 32.5.
    _battleExpValue = progress * (c.ChapterExpIncrement * n + c.FirstChapterExp);
    _battleGoldValue = progress * (c.ChapterGoldIncrement * n + c.FirstChapterGold);
    // Pay reads the two fields set just above, so it must follow them.
    Pay();
    // The cast drops the fraction: 1.5 scrolls per chapter give 4 in chapter 3.
    const int scrolls = static_cast<int>(c.FirstChapterEnchantScrolls * n);
    const int parts = static_cast<int>(c.FirstChapterEquipmentParts * n);
    // A victory gives all scrolls and parts. A defeat gives half the scrolls, rounded down, and no
    // parts: 5 become 2, and a single scroll becomes none.
    if (isWin) {
        AddResources(economy::ResourceType::ScrollOfEnchant, scrolls);
        AddResources(economy::ResourceType::EquipmentPart, parts);
    } else if (scrolls >= 2) {
        AddResources(economy::ResourceType::ScrollOfEnchant, scrolls / 2);
    }
}

void RewardController::RewardEndless(int wave) {
    const BattleRewardConfig& c = _battleRewardConfig;
    // The amounts grow with the wave without a cap, unlike the main line.
    _battleExpValue = c.EndlessChapterExp * static_cast<float>(wave);
    _battleGoldValue = c.EndlessChapterGold * static_cast<float>(wave);
    Pay();
    // Counts the full thresholds passed: with a threshold of 10, wave 27 gives 2 steps and wave 9
    // gives 0. A threshold of 0 or less gives no steps and avoids the division by zero.
    const int steps = c.EndlessWaveThreshold > 0 ? wave / c.EndlessWaveThreshold : 0;
    if (steps > 0) {
        const auto k = static_cast<float>(steps);
        AddResources(economy::ResourceType::ScrollOfEnchant,
                     static_cast<int>(c.EndlessChapterEnchantScrolls * k));
        // The bonus is rolled once per reward, not once per step.
        if (RollBonusScroll()) AddResources(economy::ResourceType::ScrollOfEnchant, 1);
        AddResources(economy::ResourceType::EquipmentPart,
                     static_cast<int>(c.EndlessChapterEquipmentParts * k));
    } else if (RollBonusScroll()) {
        // A run that ends before the first threshold can still earn the bonus scroll, but no
        // parts.
        AddResources(economy::ResourceType::ScrollOfEnchant, 1);
    }
}

void RewardController::Pay() {
    // Experience is passed on even when it is 0; the guard below concerns gold alone.
    _playerController.AddMetaExp(_battleExpValue);
    // The bank reads a gold amount of 0 as "the dropped gold of this wave": a reward of
    // nothing must not turn into a payment.
    if (_battleGoldValue > 0.0f) _bankController.RecieveGold(_battleGoldValue, false);
}

void RewardController::AddResources(economy::ResourceType type, int count) {
    // Asks for one unit at a time, so the units may turn out to be different items. A unit the
    // factory does not create is left out of the list, and a count of 0 or less does nothing.
    for (int i = 0; i < count; ++i)
        if (const economy::IResource* resource = _itemFactory.CreateResource(type, 1))
            AddRewardResource(*resource);
}

void RewardController::AddRewardResource(const economy::IResource& resource) {
    // Units with the same item id share a card: three alike make one entry with amount 3. The
    // entry keeps a pointer to the first resource, not a copy, so that object must live as long as
    // the list is used.
    for (RewardResource& entry : _rewardResources) {
        if (entry.Resource->ItemId() == resource.ItemId()) {
            entry.Amount += 1;
            return;
        }
    }
    _rewardResources.push_back({&resource, 1});
}

int RewardController::PatrolChapter() const {
    return _patrolProgress ? _patrolProgress->MaxChapterNumber() : 1;
}

void RewardController::CalculatePatrolHourReward() {
    const BattleRewardConfig& c = _battleRewardConfig;
    const auto chapter = static_cast<float>(PatrolChapter());
    // The same formula as the main line at full progress, so an hour of patrol is worth one fully
    // played chapter.
    _patrolGoldInHour = core::ToWholeNumber(c.ChapterGoldIncrement * chapter + c.FirstChapterGold);
    _patrolExpInHour = core::ToWholeNumber(c.ChapterExpIncrement * chapter + c.FirstChapterExp);
}

void RewardController::CalculatePatrolReward(int hours) {
    // The hourly rates are refreshed first, so the payout follows the furthest chapter as it is
    // now.
    CalculatePatrolHourReward();
    int minutes = 0;
    if (hours > 0) {
        minutes = hours * 60;
    } else if (_patrolController) {
        const auto time = _patrolController->CalculatePatrolTime();
        // The cast drops the started minute: 9 minutes 59 seconds count as 9.
        const auto whole = std::chrono::duration_cast<std::chrono::minutes>(time).count();
        // A clock set centuries ahead must not wrap into a negative payout.
        minutes = static_cast<int>(std::clamp<decltype(whole)>(whole, 0, 1'000'000'000));
    }
    const auto m = static_cast<float>(minutes);
    // Whole gold and experience per minute: a rate below 60 an hour pays nothing.
    _patrolGoldValue = m * static_cast<float>(_patrolGoldInHour / 60);
    // The division is done in whole numbers before multiplying: 150 an hour is 2 a minute, so 90
    // minutes pay 180 and not 225.
    _patrolExpValue = m * static_cast<float>(_patrolExpInHour / 60);
    const int chapter = PatrolChapter();
    if (minutes <= 9) {
        // One to nine minutes give a single scroll whatever the chapter; less than a minute gives
        // none.
        _patrolScrollValue = minutes >= 1 ? 1.0f : 0.0f;
        _patrolPartValue = 0.0f;
    } else if (minutes == 10 || minutes >= 60) {
        // Here chapter / 2 is a whole division and the rest is not. Chapter 10 earns 8 scrolls an
        // hour, so 10 minutes give about 1.33, which is paid as 2 units.
        _patrolScrollValue = static_cast<float>(chapter / 2 + 3) / 60.0f * m;
        _patrolPartValue = static_cast<float>(chapter / 5) / 5.0f / 60.0f * m;
        // Below chapter 5 the part rate is 0, so from five hours on this minimum is what still
        // gives one part.
        if (_patrolPartValue < 1.0f && minutes >= 300) _patrolPartValue = 1.0f;
    } else {
        // From 11 to 59 minutes the amounts do not depend on the time: chapter 12 gives 3 scrolls
        // and 2 parts.
        _patrolScrollValue = 3.0f;
        _patrolPartValue = static_cast<float>(chapter / 5);
    }
}

void RewardController::RecievePatrolReward() {
    // Just the list of the previous payout is emptied; the battle's reward list stays as it is.
    _patrolRewardResources.clear();
    _playerController.AddMetaExp(_patrolExpValue);
    // A gold amount of 0 reads as "the dropped gold of this wave" to the bank.
    if (_patrolGoldValue > 0.0f) _bankController.RecieveGold(_patrolGoldValue, false);
    AddPatrolResources(economy::ResourceType::ScrollOfEnchant, _patrolScrollValue);
    AddPatrolResources(economy::ResourceType::EquipmentPart, _patrolPartValue);
}

int RewardController::PatrolGoldValue() const {
    return core::ToWholeNumber(_patrolGoldValue);
}
int RewardController::PatrolExpValue() const {
    return core::ToWholeNumber(_patrolExpValue);
}
int RewardController::PatrolScrollValue() const {
    return core::ToWholeNumber(_patrolScrollValue);
}
int RewardController::ParolPartValue() const {
    return core::ToWholeNumber(_patrolPartValue);
}

// One unit at a time; a fraction counts as one more unit.
void RewardController::AddPatrolResources(economy::ResourceType type, float amount) {
    // Written as a negation so that a NaN amount is turned away too.
    if (!(amount > 0.0f)) return;
    const int units = core::ToWholeNumber(std::ceil(static_cast<double>(amount)));
    for (int i = 0; i < units; ++i) {
        const economy::IResource* resource = _itemFactory.CreateResource(type, 1);
        if (!resource) continue;
        auto same = [resource](const RewardResource& entry) {
            return entry.Resource->ItemId() == resource->ItemId();
        };
        // Groups by item id like the battle reward, but into the patrol's own list.
        auto found =
            std::find_if(_patrolRewardResources.begin(), _patrolRewardResources.end(), same);
        if (found != _patrolRewardResources.end())
            found->Amount += 1;
        else
            _patrolRewardResources.push_back({resource, 1});
    }
}

bool RewardController::RollBonusScroll() const {
    // A DropChance of 25 succeeds for values below 0.25. The comparison is strict, so a chance of
    // 0 gives no scroll even when the value is exactly 0.
    return engine::Random::Value() < _battleRewardConfig.DropChance / 100.0f;
}

}  // namespace battle
