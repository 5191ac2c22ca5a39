/*
 * Resolves a new food item and hands it this configuration, passing a null result on to the
 * caller.
 */
#include "battle/drops/FoodDropData.h"

#include "battle/drops/FoodDropItem.h"
#include "container/Container.h"

namespace battle {

IDropItem* FoodDropData::Create(olm::quillon::Container& diContainer) {
    auto* item = diContainer.Resolve<FoodDropItem>(olm::quillon::InstantiationPolicy::Transient);
    if (item) item->SetData(*this);
    return item;
}

}  // namespace battle
