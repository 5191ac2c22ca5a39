#pragma once
// Value animation: tweens of transforms, colours and numbers, sequences and delayed calls, each on
// game time (stops at time scale 0) or real time. Storage is pooled; running tweens allocate
// nothing per frame. Tweens created now get their first step at the next Update.
//
//   engine.GetTweens().MoveTo(transform, target, 0.5f).SetEase(Ease::OutCubic).OnComplete(fn);
//
// The returned reference is for chaining at once; keep a TweenHandle to reach the tween later.
// Tweens still running when the service is destroyed end without callbacks.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Engine;
class Object;
class Transform;

class TweenService {
  public:
    using WarningHandler = std::function<void(std::string_view)>;

    explicit TweenService(Engine& engine);
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // Transforms; durations in seconds (a speed after SetSpeedBased). Each tween is tied to its
    // transform: it stops quietly when the transform is destroyed.
    Tweener& MoveTo(Transform& target, Vector3 position, float duration);
    Tweener& LocalMoveTo(Transform& target, Vector3 position, float duration);
    Tweener& ScaleTo(Transform& target, Vector3 scale, float duration);
    Tweener& ScaleTo(Transform& target, float uniformScale, float duration);
    // Shortest-arc interpolation between rotations.
    Tweener& RotateTo(Transform& target, Quaternion rotation, float duration);
    Tweener& LocalRotateTo(Transform& target, Quaternion rotation, float duration);
    // Euler angles in degrees, interpolated per axis from the current ones (each read in
    // 0..360), so turns of more than 360 degrees are kept.
    Tweener& EulerTo(Transform& target, Vector3 eulerDegrees, float duration);
    Tweener& LocalEulerTo(Transform& target, Vector3 eulerDegrees, float duration);
    // Turns further by `eulerDegrees` (a relative LocalEulerTo).
    Tweener& LocalRotateBy(Transform& target, Vector3 eulerDegrees, float duration);
    // World move with `jumps` parabolic hops rising `height` above the straight path.
    Tweener& JumpTo(Transform& target, Vector3 position, float height, int jumps, float duration);
    // Speed-based chase: every step re-aims at the target's current position and moves toward it
    // at `speed` units per second (Linear unless SetEase says otherwise), completing when it
    // arrives. If the target is destroyed the mover finishes at its last known position.
    Tweener& Follow(Transform& mover, Transform& target, float speed);
    Tweener& Follow(Transform& mover, std::function<Vector3()> targetPosition, float speed);

    // Values through a getter and a setter. Use SetTarget to tie them to an object's lifetime.
    Tweener& FloatTo(std::function<float()> getter, std::function<void(float)> setter, float end,
                     float duration);
    // Whole numbers, rounded to the nearest on every update; exact at the end.
    Tweener& IntTo(std::function<int()> getter, std::function<void(int)> setter, int end,
                   float duration);
    Tweener& ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                     float duration);
    // The colour must outlive the tween (or tie the tween to its owner with SetTarget).
    Tweener& ColorTo(Color& target, Color end, float duration);
    // Alpha only; the other channels are left as they are found on every update.
    Tweener& FadeTo(std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
                    float duration);
    Tweener& FadeTo(Color& target, float alpha, float duration);
    // `onValue` receives the value on every update.
    Tweener& Float(float from, float to, float duration, std::function<void(float)> onValue);
    Tweener& Int(int from, int to, float duration, std::function<void(int)> onValue);

    Sequence& CreateSequence();
    // `callback` runs once `seconds` have passed on game time, or on real time when asked.
    Tweener& DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);

    // Ends every tween of `target` (the transform for transform tweens, else the SetTarget
    // object), including sequences that hold one. Returns how many top-level tweens ended.
    int Kill(const Object& target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object& target) const;
    // Running top-level tweens and sequences.
    int ActiveCount() const;

    // Reserves storage for this many tweens (sequences not counted) and sequences at once.
    // Going over grows the storage and reports a warning.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return _tweeners.Capacity(); }
    int SequenceCapacity() const { return _sequences.Capacity(); }
    // Where the service's warnings go; engine::Log's warnings when empty (the default).
    void SetWarningHandler(WarningHandler handler) { _warningHandler = std::move(handler); }

    // Once per frame after Update: advances game-time tweens by the scaled delta and
    // real-time tweens by the unscaled delta (seconds).
    void Update(float scaledDeltaSeconds, float unscaledDeltaSeconds);

  private:
    friend class Tween;
    friend class Sequence;

    Tweener& NewTweener();
    Tweener& NewTransformTween(Tweener::Kind kind, Transform& target, TweenValue end,
                               TweenValueType type, float duration);
    Tweener& NewCustom(const char* operation, TweenValueType type,
                       std::function<TweenValue()> getter,
                       std::function<void(const TweenValue&)> setter, bool hasSetter,
                       TweenValue end, float duration);
    void Register(Tween& tween);
    // A tween placed in a sequence leaves the top-level list.
    void Adopt(Tween& tween);
    void Release(Tween& tween);
    void Compact();
    void Warn(std::string_view message) const;
    void ReserveList();

    TweenPool<Tweener> _tweeners;
    TweenPool<Sequence> _sequences;
    std::vector<Tween*> _active;  // top-level tweens in creation order; null once adopted
    WarningHandler _warningHandler;
};

}  // namespace engine
