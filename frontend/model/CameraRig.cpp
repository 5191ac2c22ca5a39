/*
 * Keeps a smoothed follow point and a fading shake offset, and derives the camera pose from both.
 * Follow advances them once per frame; Position and Apply only read them.
 */
#include "CameraRig.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace frontend {

void CameraRig::SnapTo(engine::Vector3 target) {
    _target = target;
    _shakeLeft = 0.0f;
    _shakeOffset = {};
}

void CameraRig::Follow(engine::Vector3 target, float realDelta) {
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(realDelta > 0.0f)) return;
    // Frame-rate independent easing: the same share of the gap closes per second.
    const float k = 1.0f - std::exp(-FollowRate * realDelta);
    _target = _target + (target - _target) * k;
    _clock += realDelta;
    if (_shakeLeft > 0.0f) {
        _shakeLeft = std::fmax(0.0f, _shakeLeft - realDelta);
        // Fades linearly: at strength 1 with half the time left, a is 0.175.
        const float a = ShakeAmplitude * _shakeStrength * (_shakeLeft / ShakeSeconds);
        _shakeOffset = {a * std::sin(_clock * 53.0f), a * 0.5f * std::sin(_clock * 71.0f + 1.3f),
                        a * std::sin(_clock * 61.0f + 2.1f)};
    } else {
        _shakeOffset = {};
    }
}

void CameraRig::Shake(float strength) {
    if (!_shakeEnabled) return;
    // A weaker hit never softens a running shake: 0.8 followed by 0.3 stays 0.8 and restarts the
    // timer. A finished shake counts as 0.
    _shakeStrength = std::fmin(1.0f, std::fmax(_shakeStrength * (_shakeLeft > 0 ? 1.0f : 0.0f),
                                               std::fmax(0.0f, strength)));
    _shakeLeft = ShakeSeconds;
}

engine::Vector3 CameraRig::Position() const {
    return _target + Offset + (_shakeEnabled ? _shakeOffset : engine::Vector3{});
}

void CameraRig::Apply(engine::Camera& camera) const {
    camera.SetFieldOfView(FieldOfView);
    engine::Transform& t = camera.GetTransform();
    t.SetPosition(Position());
    t.LookAt(_target + (_shakeEnabled ? _shakeOffset * 0.5f : engine::Vector3{}));
}

}  // namespace frontend
