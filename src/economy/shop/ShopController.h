#pragma once
// The shop's goods and counters: the five daily resource goods (drawn on the first start of a
// day, restored from the save otherwise), the rewarded videos left today, and gold worth hours
// of patrol income sold for emeralds.
#include <memory>
#include <vector>

#include "container/Inject.h"
#include "engine/event/Event.h"

namespace save {
class SaveSystem;
}

namespace economy {

class BankController;
class GoodsFactory;
class INewDaySource;
class IPatrolHourGold;
class InventoryController;
class ItemFactory;
class ItemGood;
class SaveGoodController;

class ShopController {
  public:
    static constexpr int DailyGoodsCount = 5;
    // Rewarded videos allowed per day, and what they pay is the ads service's.
    static constexpr int DailyAds = 3;

    QUILLON_INJECT(ShopController, save::SaveSystem& saveSystem,
                   SaveGoodController& saveGoodController, GoodsFactory& goodsFactory,
                   InventoryController& inventoryController, BankController& bankController,
                   ItemFactory& itemFactory, IPatrolHourGold& patrolHourGold);
    ~ShopController();
    ShopController(const ShopController&) = delete;
    ShopController& operator=(const ShopController&) = delete;

    // Raised with the new count whenever the videos left today change.
    engine::Event<int> OnShowedAdChanged;
    // Raised after a daily good was paid for and its resource handed over.
    engine::Event<> OnGoodBought;

    // The session manager; without one no start counts as a new day.
    void SetNewDaySource(INewDaySource* newDaySource) { _newDaySource = newDaySource; }

    // Once at start-up, after the inventory and SaveGoodController::Initialize.
    void Initialize();

    // In tile order; owned here for the whole run.
    const std::vector<ItemGood*>& DailyGoods() const { return _dailyGoods; }
    int ShowedAd() const { return _showedAd; }
    int HourPatrolGold() const { return _hourPatrolGold; }
    void SaveShowedAd();

    // Emeralds for `hours` of patrol gold: 30, 90 or 288 for 2, 6 or 24 hours; 0 otherwise.
    static int GoldFromPatrolPrice(int hours);
    // Spends the price and pays hours x HourPatrolGold gold. False, changing nothing, without
    // enough emeralds or for an hour count that is not offered.
    bool BuyGoldFromPatrol(int hours);
    // A shop video was watched (the ads service has paid it): one video fewer today, stored.
    // Nothing when none was left.
    void ShopAdShowed();

  private:
    void ClearDailyGoods();
    void GenerateDailyGoods();
    void RestoreDailyGoods();
    void Append(std::unique_ptr<ItemGood> good);
    void StoreDailyGoods();
    void ItemGoodBuy(ItemGood& good);

    save::SaveSystem& _saveSystem;
    SaveGoodController& _saveGoodController;
    GoodsFactory& _goodsFactory;
    InventoryController& _inventoryController;
    BankController& _bankController;
    ItemFactory& _itemFactory;
    IPatrolHourGold& _patrolHourGold;
    INewDaySource* _newDaySource = nullptr;

    std::vector<std::unique_ptr<ItemGood>> _ownedGoods;
    std::vector<ItemGood*> _dailyGoods;
    int _showedAd = 0;
    int _hourPatrolGold = 0;
};

}  // namespace economy
