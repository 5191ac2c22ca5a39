/*
 * Holds what one authored item consists of and turns it into a live object. The setters take their
 * arguments by value and move them in, so a caller passing a temporary hands it over without a
 * copy. CreateItem lets the data object that matches the kind build the item, which still needs
 * its own Initialize.
 */
#include "economy/items/ItemConfig.h"

#include <string_view>

#include "economy/items/IEquipment.h"
#include "economy/items/IResource.h"
#include "engine/random/Random.h"

namespace economy {

ItemConfig::ItemConfig(std::string itemId, economy::ItemType itemType)
    : _itemId(std::move(itemId)), _itemType(itemType) {}

void ItemConfig::SetNames(std::string name, std::string name2) {
    _itemName = std::move(name);
    _itemName2 = std::move(name2);
}

void ItemConfig::SetDescriptions(std::string description, std::string description2) {
    _itemDescription = std::move(description);
    _itemDescription2 = std::move(description2);
}

void ItemConfig::SetIcons(std::string icon, std::string icon2) {
    _itemIcon = std::move(icon);
    _itemIcon2 = std::move(icon2);
}

// Destroys the data held before, so pointers taken earlier from EquipmentData() dangle.
void ItemConfig::SetEquipmentData(std::unique_ptr<BaseEquipmentData> data) {
    _equipmentData = std::move(data);
}

void ItemConfig::SetResourceData(std::unique_ptr<BaseResourceData> data) {
    _resourceData = std::move(data);
}

IItem* ItemConfig::CreateItem(olm::quillon::Container& diContainer) const {
    switch (_itemType) {
        case economy::ItemType::Equipment:
            return _equipmentData ? static_cast<IItem*>(_equipmentData->Create(diContainer))
                                  : nullptr;
        case economy::ItemType::Resource:
            return _resourceData ? static_cast<IItem*>(_resourceData->Create(diContainer))
                                 : nullptr;
    }
    return nullptr;
}

const std::string& ItemConfig::GenerateId() {
    // An existing id is kept, so repeated calls return the same one.
    if (!_itemId.empty()) return _itemId;
    constexpr std::string_view symbols =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    _itemId.reserve(ID_LENGHT);
    // Indexing relies on Range leaving out its upper bound: the 62 symbols have indexes 0 to 61.
    for (std::size_t i = 0; i < ID_LENGHT; ++i)
        _itemId.push_back(symbols[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(symbols.size())))]);
    return _itemId;
}

}  // namespace economy
