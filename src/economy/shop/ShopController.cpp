/*
 * Runs the daily shop section, the video counter and the sale of patrol gold. At start-up the
 * goods are either drawn anew or rebuilt from stored records, and both paths go through Append,
 * which subscribes to the purchase event, and end by storing the section. A purchase then travels
 * from the good's event to ItemGoodBuy, which charges the bank, creates the item, saves and
 * notifies listeners. Two lists describe the same goods: one owns them, the other gives plain
 * pointers in tile order.
 */
#include "economy/shop/ShopController.h"

#include <string>

#include "economy/bank/BankController.h"
#include "economy/inventory/INewDaySource.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/ItemConfig.h"
#include "economy/items/ItemFactory.h"
#include "economy/shop/GoodsFactory.h"
#include "economy/shop/IPatrolHourGold.h"
#include "economy/shop/ItemGood.h"
#include "economy/shop/SaveGoodController.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "save/SaveSystem.h"

namespace economy {

using save::NameField;

ShopController::ShopController(save::SaveSystem& saveSystem, SaveGoodController& saveGoodController,
                               GoodsFactory& goodsFactory, InventoryController& inventoryController,
                               BankController& bankController, ItemFactory& itemFactory,
                               IPatrolHourGold& patrolHourGold)
    : _saveSystem(saveSystem),
      _saveGoodController(saveGoodController),
      _goodsFactory(goodsFactory),
      _inventoryController(inventoryController),
      _bankController(bankController),
      _itemFactory(itemFactory),
      _patrolHourGold(patrolHourGold) {}

ShopController::~ShopController() {
    ClearDailyGoods();
}

// The new-day source must be set before this call, or the stored section and counter are kept.
// Calling it again is possible, but replaces the goods and invalidates pointers taken from
// DailyGoods.
void ShopController::Initialize() {
    ClearDailyGoods();
    _showedAd = _saveSystem.GetNumber(NameField::ShowedAdInShop, 0, DailyAds, 0);
    const bool isNewDay = _newDaySource && _newDaySource->IsNewDay();
    if (isNewDay) {
        _showedAd = DailyAds;
        // Written at once, otherwise a restart later the same day would read yesterday's remaining
        // count.
        SaveShowedAd();
    }
    // A new day renews the section; so does a store without one.
    if (isNewDay || _saveGoodController.DailyGoods().empty())
        GenerateDailyGoods();
    else
        RestoreDailyGoods();
    // Computed once here, so BuyGoldFromPatrol pays this rate even if the player's progress raises
    // it later in the run.
    _hourPatrolGold = _patrolHourGold.CalculatePatrolGoldInHour();
}

void ShopController::SaveShowedAd() {
    _saveSystem.SetValue(NameField::ShowedAdInShop, _showedAd);
}

// Two and six hours cost 15 emeralds an hour; 24 hours cost 12 an hour, 288 instead of 360.
int ShopController::GoldFromPatrolPrice(int hours) {
    switch (hours) {
        case 2:
            return 30;
        case 6:
            return 90;
        case 24:
            return 288;
        default:
            return 0;
    }
}

// At 500 gold an hour, six hours take 90 emeralds and pay 3000 gold. The multiplication is done in
// double, so a large hourly rate cannot overflow an int.
bool ShopController::BuyGoldFromPatrol(int hours) {
    const int price = GoldFromPatrolPrice(hours);
    // An hour count that is not offered has no price: it must not pay gold for nothing.
    if (price <= 0 || _bankController.GetEmeraldsValue() < price) return false;
    _bankController.SpendEmeralds(price);
    _bankController.RecieveGold(static_cast<double>(hours) * _hourPatrolGold, false);
    return true;
}

void ShopController::ShopAdShowed() {
    if (_showedAd <= 0) return;
    --_showedAd;
    SaveShowedAd();
    OnShowedAdChanged.Invoke(_showedAd);
}

// Handlers are removed while the goods still exist; the plain pointers dangle as soon as the
// owning list is cleared.
void ShopController::ClearDailyGoods() {
    for (ItemGood* good : _dailyGoods)
        good->OnItemBuyPressed.Remove<&ShopController::ItemGoodBuy>(this);
    _dailyGoods.clear();
    _ownedGoods.clear();
}

void ShopController::GenerateDailyGoods() {
    const std::vector<const ItemConfig*>& resources = _inventoryController.AllResources();
    if (resources.empty()) {
        engine::Log::Error("ShopController: there are no resource items to sell");
    } else {
        const int count = static_cast<int>(resources.size());
        for (int i = 0; i < DailyGoodsCount; ++i) {
            // Tiles are drawn independently, so one item can fill several of them. The index must
            // stay below count, which makes Range's upper bound exclusive.
            const ItemConfig& config =
                *resources[static_cast<std::size_t>(engine::Random::Range(0, count))];
            // Amount 0 and a negative discount ask the factory to draw both; the size of the
            // negative number has no effect.
            Append(_goodsFactory.CreateItemGood(config, 0, true, -10));
        }
    }
    // With no resources this stores an empty section, so the next start tries to generate again.
    StoreDailyGoods();
}

// Prices are not stored: they are recalculated from the current unit price, so a tuning change
// reaches goods already on offer. Sold-out goods are rebuilt too and keep their tiles. Records
// that are left out are not replaced, and the shortened list is written back.
void ShopController::RestoreDailyGoods() {
    // Copied: storing the section below rebuilds the records.
    const std::vector<ItemGoodSaveData> records = _saveGoodController.DailyGoods();
    for (const ItemGoodSaveData& record : records) {
        const ItemConfig* config = _inventoryController.GetItemConfig(record.ItemId);
        if (!config) {
            engine::Log::Warning("ShopController: the stored good " + record.ItemId +
                                 " names no item; it is left out");
            continue;
        }
        Append(_goodsFactory.CreateItemGood(*config, record.Amount, record.IsAvalible,
                                            record.Discount));
    }
    StoreDailyGoods();
}

// A null good is dropped, leaving fewer tiles. The plain pointer is taken before the move empties
// the unique_ptr, and it stays valid when the owning vector grows because the good itself does not
// move.
void ShopController::Append(std::unique_ptr<ItemGood> good) {
    if (!good) return;
    good->OnItemBuyPressed.Add<&ShopController::ItemGoodBuy>(this);
    _dailyGoods.push_back(good.get());
    _ownedGoods.push_back(std::move(good));
}

void ShopController::StoreDailyGoods() {
    _saveGoodController.SetDailyGoodsSave(_dailyGoods);
    _saveGoodController.SaveDailyGoods();
}

// Unsubscribing first means pressing the same good again in this run charges nothing. The price
// already covers amount and discount, so it is not multiplied here.
void ShopController::ItemGoodBuy(ItemGood& good) {
    good.OnItemBuyPressed.Remove<&ShopController::ItemGoodBuy>(this);
    _bankController.SpendCurrency(good.CurrencyType(), good.Price());
    if (const ItemConfig* config = good.Goods()) _itemFactory.CreateItem(*config, good.GetAmount());
    // Stored at once, so a restart does not offer the sold-out good again.
    StoreDailyGoods();
    OnGoodBought.Invoke();
}

}  // namespace economy
