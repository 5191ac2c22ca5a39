#pragma once
// A magnet pickup placed by a boss or mini-boss death; the drop controller applies it on pickup.
#include "battle/drops/BaseDrop.h"
#include "battle/drops/MagnetDropData.h"

namespace battle {

class MagnetDropItem final : public BaseDrop<MagnetDropData> {
  public:
    MagnetDropItem() { SetDropItemType(DropItemType::Magnet); }
};

}  // namespace battle
