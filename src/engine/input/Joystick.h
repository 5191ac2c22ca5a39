#pragma once
// The on-screen stick the hero is steered with. The frontend (keyboard, mouse, gamepad) or a
// bot feeds it with SetInput; a touch-style stick uses the pointer calls, whose origin is
// where the press began (a floating stick). Readings lie in the unit circle and are zero
// inside the dead zone.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Joystick final : public ClonableComponent<Joystick> {
  public:
    Joystick() { SetReceivesFrameCallbacks(false); }

    float Horizontal() const { return _direction.x; }
    float Vertical() const { return _direction.y; }
    Vector2 Direction() const { return _direction; }

    // Raw stick position; longer than 1 is scaled onto the circle, not finite counts as 0.
    void SetInput(float x, float y);
    void SetInput(Vector2 input) { SetInput(input.x, input.y); }
    // A reading taken from Direction() put back bit for bit (a replay): no scaling, no dead zone.
    void RestoreDirection(Vector2 direction) { _raw = _direction = direction; }

    // Magnitude (0..1) below which the stick reads zero.
    float DeadZone() const { return _deadZone; }
    void SetDeadZone(float deadZone);
    // Pointer distance (canvas units, at least 1) that gives full deflection.
    float HandleRange() const { return _handleRange; }
    void SetHandleRange(float range);

    void OnPointerDown(Vector2 canvasPoint);
    void OnPointerDrag(Vector2 canvasPoint);
    void OnPointerUp();
    bool IsPressed() const { return _pressed; }
    // Where the current press began (canvas units).
    Vector2 Origin() const { return _origin; }
    // Offset of the knob from the origin for drawing (canvas units).
    Vector2 HandleOffset() const { return _raw * _handleRange; }

  private:
    Vector2 _raw;        // clamped to the unit circle, before the dead zone
    Vector2 _direction;  // what the game reads
    Vector2 _origin;
    float _deadZone = 0.0f;
    float _handleRange = 100.0f;
    bool _pressed = false;
};

}  // namespace engine
