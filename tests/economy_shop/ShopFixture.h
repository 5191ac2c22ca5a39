#pragma once
// The items' small world (weapon and boots parts, a weapon scroll, two tickets) with the shop on
// top, built through the container as start-up builds it. The shop's tuning keeps every number
// readable: parts 50 emeralds a unit, scrolls 33 gold, tickets 10 emeralds; each type always
// draws the same amount; every drawn discount is 20 %. Patrol gold is 150 an hour.
#include <nlohmann/json.hpp>
#include <string>

#include "battle/chapters/AllChaptersConfig.h"
#include "battle/player/PlayerController.h"
#include "battle/units/MonsterTypeMultiplyConfig.h"
#include "battle/units/PlayerSpawnConfig.h"
#include "core/ConfigReader.h"
#include "economy/bank/BankController.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/bank/IWaveProvider.h"
#include "economy/shop/ItemGood.h"
#include "economy/shop/SaveGoodController.h"
#include "economy/shop/ShopConfig.h"
#include "economy/shop/ShopController.h"
#include "economy_items/ItemsFixture.h"
#include "engine/scene/GameObject.h"
#include "play/rewards/BattleRewardConfig.h"
#include "play/rewards/RewardController.h"

namespace economy::testing {

inline constexpr const char* ShopConfigText = R"({
    "ResourcesPriceMap": {"EquipmentPart": 50, "ScrollOfEnchant": 33, "Ticket": 10},
    "AmountChancesMap": {"EquipmentPart": [0, 1], "ScrollOfEnchant": [1], "Ticket": [1]},
    "AmountMap": {"EquipmentPart": [7, 3], "ScrollOfEnchant": [2], "Ticket": [1]},
    "DiscountMap": [{"Weight": 1, "Discount": 20}],
    "GoldIcon": "Icon/Gold", "EmeraldIcon": "Icon/Emerald"})";

class WaveOne final : public IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

class ShopFixture : public ItemsFixture {
  protected:
    ShopFixture() {
        _scene.CreateGameObject("Validator").AddComponent<CurrencyValidator>();
        content::ConfigReader reader = content::ConfigReader::FromText(ShopConfigText, "shop");
        EXPECT_TRUE(ShopConfig::Load(reader, _shopConfig)) << reader.Error();
        _rewardConfig.FirstChapterGold = 100.0f;
        _rewardConfig.ChapterGoldIncrement = 50.0f;
    }

    // A new process on the same store, initialised in start-up order up to the shop.
    ShopController& BootShop(bool newDay) {
        _newDay.NewDay = newDay;
        Boot();
        olm::quillon::Container& c = *_container;
        c.BindInstance(&_shopConfig);
        c.BindInstance(&_rewardConfig);
        c.BindInstance(&_chapters);
        c.BindInstance(&_multipliers);
        c.BindInstance(&_spawnConfig);
        c.BindInstance(&_timer);
        c.BindInstance<core::IDeltaTimeSource>(&_frames);
        c.BindInstance<IWaveProvider>(&_wave);
        _bank = c.Resolve<BankController>();
        _saveGoods = c.Resolve<SaveGoodController>();
        _shop = c.Resolve<ShopController>();
        EXPECT_NE(_shop, nullptr);
        _shop->SetNewDaySource(&_newDay);
        _saveGoods->Initialize();
        _bank->Initialize();
        _shop->Initialize();
        return *_shop;
    }

    // Writes `records` under DailyGoods and persists them, as an earlier run of the day would.
    void StoreSection(const nlohmann::json& records) {
        Boot();
        _system->SetValue(save::NameField::DailyGoods, records);
        Persist();
    }

    ItemGood& Good(std::size_t index) const { return *_shop->DailyGoods().at(index); }
    int Gold() const { return _bank->GetGoldValue(PlayerGoldType::Total); }
    int Emeralds() const { return static_cast<int>(_bank->GetEmeraldsValue()); }
    int Owned(const char* id) const {
        const IResource* stack = FindStack(id);
        return stack ? stack->Amount() : 0;
    }

    ShopConfig _shopConfig;
    battle::BattleRewardConfig _rewardConfig;
    battle::AllChaptersConfig _chapters;
    battle::MonsterTypeMultiplyConfig _multipliers;
    battle::PlayerSpawnConfig _spawnConfig;
    WaveOne _wave;
    BankController* _bank = nullptr;
    SaveGoodController* _saveGoods = nullptr;
    ShopController* _shop = nullptr;
};

}  // namespace economy::testing
