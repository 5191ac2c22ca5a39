#pragma once
// The stored records of the daily goods under the DailyGoods key, in tile order. The shop
// fills the list from its goods and asks for it to be written.
#include <vector>

#include "container/Inject.h"
#include "economy/shop/ItemGoodSaveData.h"

namespace save {
class SaveSystem;
}

namespace economy {

class ItemGood;

class SaveGoodController {
  public:
    QUILLON_INJECT(SaveGoodController, save::SaveSystem& saveSystem) : _saveSystem(saveSystem) {}

    // Empty when nothing is stored: the shop then draws a fresh section. A stored text that is
    // not a list is logged and read as no records; a record that cannot be read is logged and
    // skipped.
    void Initialize();
    const std::vector<ItemGoodSaveData>& DailyGoods() const { return _dailyGoods; }

    // Rebuilds the records from the goods: configuration id, amount, discount, availability.
    void SetDailyGoodsSave(const std::vector<ItemGood*>& goods);
    void SaveDailyGoods();
    void ClearDailyGoods();

  private:
    save::SaveSystem& _saveSystem;
    std::vector<ItemGoodSaveData> _dailyGoods;
};

}  // namespace economy
