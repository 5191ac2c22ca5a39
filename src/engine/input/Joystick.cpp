/*
 * Turns stick or pointer input into a unit-circle vector kept twice, before and after the dead
 * zone.
 */
#include "engine/input/Joystick.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Joystick::SetInput(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) x = y = 0.0f;
    _raw = {x, y};
    const float magnitude = _raw.Magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8).
    if (magnitude > 1.0f) _raw = _raw / magnitude;
    _direction = magnitude > _deadZone ? _raw : Vector2{};
}

void Joystick::SetDeadZone(float deadZone) {
    _deadZone = std::isnan(deadZone) ? 0.0f : std::clamp(deadZone, 0.0f, 1.0f);
    // Applies the new zone to the stored stick position without waiting for input.
    SetInput(_raw);
}

void Joystick::SetHandleRange(float range) {
    // With this argument order std::max turns NaN into 1.
    _handleRange = std::max(1.0f, range);
}

void Joystick::OnPointerDown(Vector2 canvasPoint) {
    _pressed = true;
    _origin = canvasPoint;
    SetInput(0.0f, 0.0f);
}

void Joystick::OnPointerDrag(Vector2 canvasPoint) {
    if (!_pressed) return;
    SetInput((canvasPoint - _origin) / _handleRange);
}

void Joystick::OnPointerUp() {
    _pressed = false;
    SetInput(0.0f, 0.0f);
}

}  // namespace engine
