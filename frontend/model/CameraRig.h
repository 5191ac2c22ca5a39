#pragma once
// The battle camera: above and behind the hero, easing after it, shaking briefly when the hero
// is hit (unless shaking is switched off). Writes the pose into an engine::Camera, so the
// HUD's world-to-screen projection and the renderer agree.
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
}

namespace frontend {

class CameraRig {
  public:
    // World units from the followed point to the camera: close enough that at 540 x 960 a
    // monster one unit across is about 43 px and the hero's facing and bar read, at a steep
    // 60 degrees so the crowd round the hero shows on every side of it (arrows at the edge
    // point at those still off screen).
    static constexpr engine::Vector3 Offset{0.0f, 23.5f, -13.5f};
    static constexpr float FieldOfView = 45.0f;     // vertical degrees
    static constexpr float FollowRate = 6.0f;       // 1/s: how fast the lag closes
    static constexpr float ShakeSeconds = 0.35f;    // real time
    static constexpr float ShakeAmplitude = 0.35f;  // world units at strength 1

    // Jumps to the point with no easing (a new battle).
    void SnapTo(engine::Vector3 target);
    // Eases toward the point over `realDelta` seconds.
    void Follow(engine::Vector3 target, float realDelta);
    // Starts (or renews) a shake; strength 0..1.
    void Shake(float strength);
    void SetShakeEnabled(bool enabled) { _shakeEnabled = enabled; }
    bool IsShakeEnabled() const { return _shakeEnabled; }
    bool IsShaking() const { return _shakeLeft > 0.0f; }

    engine::Vector3 Target() const { return _target; }
    // The camera's position this frame, shake included.
    engine::Vector3 Position() const;
    // Poses the camera: at Position(), looking at the target.
    void Apply(engine::Camera& camera) const;

  private:
    engine::Vector3 _target;
    engine::Vector3 _shakeOffset;
    float _shakeLeft = 0.0f;
    float _shakeStrength = 0.0f;
    float _clock = 0.0f;
    bool _shakeEnabled = true;
};

}  // namespace frontend
