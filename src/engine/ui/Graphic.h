#pragma once
// Base of the drawable UI elements: a tint colour and whether the element catches pointer
// hits (a raycast target hides what lies below it from the pointer).
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Graphic : public Component {
  public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

  protected:
    explicit Graphic(bool raycastTarget = true) : _raycastTarget(raycastTarget) {
        SetReceivesFrameCallbacks(false);
    }
    Graphic(const Graphic&) = default;

  private:
    Color _color = Color::White();
    bool _raycastTarget;
};

}  // namespace engine
