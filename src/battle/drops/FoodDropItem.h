#pragma once
// A food pickup placed by a boss or mini-boss death; the drop controller applies it on pickup.
#include "battle/drops/BaseDrop.h"
#include "battle/drops/FoodDropData.h"

namespace battle {

class FoodDropItem final : public BaseDrop<FoodDropData> {
  public:
    FoodDropItem() { SetDropItemType(DropItemType::Food); }
};

}  // namespace battle
