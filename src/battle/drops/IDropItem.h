#pragma once
// Contract of one pickup lying on the battle field: it is placed, waits to be touched, flies to
// the hero and tells its owner once, through OnPickedUp.
#include "battle/drops/DropItemType.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace battle {

class IDropItem {
  public:
    virtual ~IDropItem() = default;

    virtual DropItemType GetDropItemType() const = 0;
    virtual void SetDropItemType(DropItemType type) = 0;

    // The hero the pickup flies to; it must outlive the item's flight.
    virtual void Initialize(engine::Transform& playerPosition) = 0;
    // Spawns the item's view under `dropParent` at the world position `dropPosition`.
    virtual void Drop(engine::Transform& dropParent, engine::Vector3 dropPosition) = 0;
    // The view was touched: stop listening, fly to the hero, raise OnPickedUp.
    virtual void PickUp() = 0;
    // Sends the view back to the pool without a flight (battle end).
    virtual void Remove() = 0;

    engine::Event<IDropItem&> OnPickedUp;

  protected:
    IDropItem() = default;
    IDropItem(const IDropItem&) = delete;
    IDropItem& operator=(const IDropItem&) = delete;
};

}  // namespace battle
