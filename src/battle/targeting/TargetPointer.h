#pragma once
// HUD arrow for a world target: sits on the target while it is on screen, and otherwise pins
// to the screen edge and turns toward it, with the out-of-screen icon.
#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace battle {

class TargetPointer final : public engine::ClonableComponent<TargetPointer> {
  public:
    engine::Handle<engine::Transform> Target;
    std::string PointerIcon = "pointer";
    std::string OutOfScreenIcon = "pointer-out";
    float InterfaceScale = 100.0f;              // percent
    engine::Vector2 StartSize{96.0f, 96.0f};    // canvas units
    engine::Handle<engine::Camera> MainCamera;  // the scene's main camera when unset

    // The last placement, in canvas units and degrees, for tests and the renderer.
    engine::Vector2 Position() const { return _position; }
    float Angle() const { return _angle; }
    bool OnScreen() const { return _onScreen; }

  protected:
    void LateUpdate() override;

  private:
    engine::Vector2 _position;
    float _angle = 0.0f;
    bool _onScreen = false;
};

}  // namespace battle
