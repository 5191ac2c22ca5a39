#pragma once
// A chest point of the level: a trigger zone that tells when the hero ("Player") enters or
// leaves it, so battle chests appear only at points near the hero.
#include <memory>

#include "engine/event/Event.h"
#include "engine/scene/Component.h"

namespace battle {

class PointSpawnChest final : public engine::Component {
  public:
    static constexpr const char* PlayerTag = "Player";

    PointSpawnChest() { SetReceivesFrameCallbacks(false); }
    // A copy starts without listeners.
    PointSpawnChest(const PointSpawnChest& other) : engine::Component(other) {
        SetReceivesFrameCallbacks(false);
    }

    engine::Event<PointSpawnChest&> OnEnter;
    engine::Event<PointSpawnChest&> OnExit;

  protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PointSpawnChest>(*this);
    }
};

}  // namespace battle
