#pragma once
// Configuration of the food pickup: its view template and the low-health threshold.
// Builds a fresh FoodDropItem per drop through the container (Transient).
#include "battle/drops/DropViews.h"
#include "battle/drops/IDropItem.h"
#include "container/IData.h"
#include "engine/scene/Object.h"

namespace battle {

class FoodDropData final : public engine::Object, public olm::quillon::IData<IDropItem> {
  public:
    using ViewType = battle::DropFoodView;

    FoodDropData() : engine::Object("FoodDropData") {}

    battle::DropFoodView* DropFoodView = nullptr;  // template under the asset root
    float ViewRadius = 0.5f;                       // trigger radius of the built template
    // Percent of the hero's maximum health at or below which the food heals twice.
    float HealthThreshold = 30.0f;

    ViewType* ViewTemplate() const { return DropFoodView; }

    // Null when the container cannot build the item (the reason is in the log).
    IDropItem* Create(olm::quillon::Container& diContainer) override;
};

}  // namespace battle
