#pragma once
// The item world of the items' tests (one weapon scroll, weapon and boots parts) on a fresh
// profile, plus the reward controller through the container with the real hero controller and
// bank, a wave the test sets, a main-line chapter 3 of 16 waves and the endless dungeon -1.
#include <memory>
#include <vector>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/chapters/Chapter.h"
#include "battle/player/PlayerController.h"
#include "battle/units/MonsterTypeMultiplyConfig.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "economy/bank/BankController.h"
#include "economy/bank/IWaveProvider.h"
#include "economy_items/ItemsFixture.h"
#include "play/rewards/BattleRewardConfig.h"
#include "play/rewards/RewardController.h"

namespace battle::testing {

using economy::EquipmentSlot;
using economy::ResourceType;

class SetWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return Wave; }
    int Wave = 1;
};

class RewardFixture : public economy::testing::ItemsFixture {
  protected:
    RewardFixture() {
        _mainLine = &AddChapter(3, false, 16);
        _endless = &AddChapter(-1, true, 30);
        _endless->ChapterName = "Chapters/AncientForest";
        Boot();
        olm::quillon::Container& c = *_container;
        c.BindInstance(&_config);
        c.BindInstance(&_chapters);
        c.BindInstance(&_multipliers);
        c.BindInstance(&_spawnConfig);
        c.BindInstance(&_timer);
        c.BindInstance<core::IDeltaTimeSource>(&_frames);
        c.BindInstance<economy::IWaveProvider>(&_wave);
        _bank = c.Resolve<economy::BankController>();
        _hero = c.Resolve<PlayerController>();
        _rewards = c.Resolve<RewardController>();
        EXPECT_NE(_rewards, nullptr);
        _bank->Initialize();
        _hero->Initialize();
        _hero->OnChangedMetaExpPlayer.AddCallback([this](float exp) { _metaExp = exp; });
    }

    // Chapter 3 and the dungeon's own numbers, so each amount shows where it came from.
    static BattleRewardConfig MakeConfig() {
        BattleRewardConfig config;
        config.FirstChapterGold = 100.0f;
        config.ChapterGoldIncrement = 50.0f;  // chapter 3: 250 gold in full
        config.FirstChapterExp = 40.0f;
        config.ChapterExpIncrement = 20.0f;  // chapter 3: 100 exp in full
        config.FirstChapterEnchantScrolls = 1.0f;
        config.FirstChapterEquipmentParts = 1.5f;  // chapter 3: 4 parts
        config.DropChance = 0.0f;
        config.EndlessWaveThreshold = 10;
        config.EndlessChapterGold = 20.0f;
        config.EndlessChapterExp = 5.0f;
        config.EndlessChapterEnchantScrolls = 1.5f;
        config.EndlessChapterEquipmentParts = 1.0f;
        return config;
    }

    void Reward(const Chapter& chapter, int wave, bool isWin) {
        _wave.Wave = wave;
        _rewards->InitializeChapter(chapter);
        _rewards->RecieveBattleReward(isWin);
    }

    // Units in the reward list by resource type.
    int Shown(ResourceType type) const {
        int units = 0;
        for (const RewardResource& entry : _rewards->RewardResources())
            if (entry.Resource->GetResourceType() == type) units += entry.Amount;
        return units;
    }
    int Owned(ResourceType type) const {
        int units = 0;
        for (economy::IResource* stack : _inventory->PlayerResources())
            if (stack->GetResourceType() == type) units += stack->Amount();
        return units;
    }
    int TotalGold() const { return _bank->GetGoldValue(economy::PlayerGoldType::Total); }

    BattleRewardConfig _config = MakeConfig();
    AllChaptersConfig _chapters;
    Chapter* _mainLine = nullptr;
    Chapter* _endless = nullptr;
    MonsterTypeMultiplyConfig _multipliers;
    PlayerSpawnConfig _spawnConfig;
    SetWave _wave;
    economy::BankController* _bank = nullptr;
    PlayerController* _hero = nullptr;
    RewardController* _rewards = nullptr;
    float _metaExp = 0.0f;

  private:
    Chapter& AddChapter(int number, bool endless, int waves) {
        auto chapter = std::make_unique<Chapter>();
        chapter->ChapterNumber = number;
        chapter->IsEndless = endless;
        chapter->ChapterNameEnum =
            endless ? ChapterName::EndlessAncientForest : ChapterName::MainLine;
        chapter->ChapterName = "Chapters/Ch" + std::to_string(number);
        chapter->MonsterConfigs.resize(static_cast<std::size_t>(waves));
        return _chapters.Add(number, std::move(chapter));
    }
};

}  // namespace battle::testing
