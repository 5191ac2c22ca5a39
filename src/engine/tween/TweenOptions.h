#pragma once
// The settings every kind of tween shares, written as chainable calls that return the concrete
// type (Tweener& or Sequence&), so kind-specific calls can follow in the same chain.
#include <functional>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <class Self>
class TweenOptions : public Tween {
  public:
    Self& SetEase(Ease ease) {
        _ease = ease;
        return This();
    }
    // Seconds before the tween starts; start values are read when it does. Set before it plays.
    Self& SetDelay(float seconds) {
        if (CanChangeTiming("SetDelay")) _delay = seconds > 0.0f ? seconds : 0.0;
        return This();
    }
    // Number of passes (1 by default); -1 loops until killed.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        if (!CanChangeTiming("SetLoops")) return This();
        _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        _loopType = type;
        return This();
    }
    // Real time keeps running while the game's time scale is 0; game time (default) stops.
    // Inside a sequence the sequence's clock applies.
    Self& SetUpdate(bool realTime) {
        _realTime = realTime;
        return This();
    }
    // Ties the tween to an object: it stops quietly once the object is destroyed, and
    // TweenService::Kill(object) finds it. Transform tweens are tied to their transform.
    Self& SetTarget(Object& target) {
        SetTargetObject(target);
        return This();
    }

    // Callbacks replace any earlier one of the same kind.
    Self& OnStart(std::function<void()> callback) {
        _onStart = std::move(callback);
        return This();
    }
    // After every evaluation, once the new value is shown.
    Self& OnUpdate(std::function<void()> callback) {
        _onUpdate = std::move(callback);
        return This();
    }
    // When the end is reached, or on Kill(true).
    Self& OnComplete(std::function<void()> callback) {
        _onComplete = std::move(callback);
        return This();
    }
    // When the tween ends for any reason, after OnComplete.
    Self& OnKill(std::function<void()> callback) {
        _onKill = std::move(callback);
        return This();
    }

  protected:
    using Tween::Tween;

  private:
    Self& This() { return static_cast<Self&>(*this); }
};

}  // namespace engine
