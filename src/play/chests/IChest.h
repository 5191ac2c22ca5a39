#pragma once
// Contract of one chest of a battle: placed at a world position, opened once by the hero's
// touch, then applied (a battle chest's roll, a boss chest's reward window).
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "play/chests/ChestType.h"

namespace engine {
class Transform;
}

namespace battle {

class IChest {
  public:
    virtual ~IChest() = default;

    virtual ChestType GetChestType() const = 0;
    // Spawns the chest's view under `parent` at the world position `position`, closed.
    virtual void Initialize(engine::Transform& parent, engine::Vector3 position) = 0;
    // Plays the opening and raises the chest's result; a battle chest's index is its roll
    // (-1: nothing), a boss chest ignores it.
    virtual void ApplyChest(int dropIndex) = 0;
    // Off the map at once: stops listening and sends the view back to the pool.
    virtual void DestroyChest() = 0;
    // Where Initialize placed it.
    virtual engine::Vector3 GetPosition() const = 0;

    engine::Event<IChest&> OnChestOpened;

  protected:
    IChest() = default;
    IChest(const IChest&) = delete;
    IChest& operator=(const IChest&) = delete;
};

}  // namespace battle
