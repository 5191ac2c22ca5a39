/*
 * Holds the daily good records between the save system and the shop. SetDailyGoodsSave changes
 * only the list in memory and SaveDailyGoods writes it, so storing a change takes both calls in
 * that order.
 */
#include "economy/shop/SaveGoodController.h"

#include <string>

#include <nlohmann/json.hpp>

#include "economy/items/ItemConfig.h"
#include "economy/shop/ItemGood.h"
#include "engine/log/Log.h"
#include "save/SaveSystem.h"

namespace economy {

using save::NameField;

void SaveGoodController::Initialize() {
    _dailyGoods.clear();
    if (_saveSystem.Check_IsNullOrEmpty(NameField::DailyGoods)) return;
    const auto stored = _saveSystem.GetValue<nlohmann::json>(NameField::DailyGoods);
    if (!stored || !stored->is_array()) {
        engine::Log::Error(
            "SaveGoodController: DailyGoods is not a list of records; a new "
            "section is drawn");
        return;
    }
    for (std::size_t i = 0; i < stored->size(); ++i) {
        // The try block sits inside the loop so that one unreadable record costs only itself; the
        // records after it move up one tile.
        try {
            _dailyGoods.push_back((*stored)[i].get<ItemGoodSaveData>());
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("SaveGoodController: DailyGoods record " + std::to_string(i) +
                               " is dropped: " + e.what());
        }
    }
}

// The pointers must not be null; they are read during the call and not kept.
void SaveGoodController::SetDailyGoodsSave(const std::vector<ItemGood*>& goods) {
    _dailyGoods.clear();
    for (const ItemGood* good : goods) {
        const ItemConfig* config = good->Goods();
        _dailyGoods.push_back({config ? config->ItemId() : std::string(), good->GetAmount(),
                               good->Discount(), good->IsAvalible()});
    }
}

void SaveGoodController::SaveDailyGoods() {
    _saveSystem.SetValue(NameField::DailyGoods, _dailyGoods);
}

// Stores an empty list under the key, so the next Initialize finds no records.
void SaveGoodController::ClearDailyGoods() {
    _dailyGoods.clear();
    SaveDailyGoods();
}

}  // namespace economy
