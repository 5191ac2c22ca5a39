#pragma once
// A lightning-bolt effect: a flash from its object to a destination object, drawn by the
// renderer each time it is triggered. The camera is what the effect faces.
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {
class Scene;
}

namespace skills {

class LightningBoltEffect final : public engine::ClonableComponent<LightningBoltEffect> {
  public:
    static constexpr float DefaultWidth = 0.15f;  // world units

    LightningBoltEffect() { SetReceivesFrameCallbacks(false); }

    // An inactive bolt template under the scene's asset root.
    static LightningBoltEffect& BuildTemplate(engine::Scene& scene, const char* name, float width);

    engine::Camera* GetCamera() const { return _camera.Get(); }
    void SetCamera(engine::Camera* camera) { _camera = camera; }
    engine::GameObject* GetDestination() const { return _destination.Get(); }
    void SetDestination(engine::GameObject* destination) { _destination = destination; }
    // Flashes once toward the destination (its last known point once it is gone).
    void Trigger();

    int TriggerCount() const { return _triggerCount; }
    engine::Vector3 LastDestinationPoint() const { return _lastDestinationPoint; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }

  private:
    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::GameObject> _destination;
    engine::Vector3 _lastDestinationPoint;
    float _width = DefaultWidth;
    int _triggerCount = 0;
};

}  // namespace skills
