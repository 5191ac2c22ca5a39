#pragma once
// Base of everything the tween service runs: the clock (delay, passes of `Duration`, loops),
// easing, game or real time, callbacks and the completion promise. Tweener (one value) and
// Sequence (a timeline of tweens) build on it through TweenOptions.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/promise/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenService;

// Restart jumps back to the start for every pass; Yoyo runs every second pass backwards.
enum class LoopType { Restart, Yoyo };

class Tween {
  public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Ends the tween now. `complete` first jumps to the end value and fires OnComplete. Either
    // way OnKill fires and the promise resolves. A tween inside a sequence ends with it.
    void Kill(bool complete = false);

    // False once the tween has ended. Pooled storage is reused by later tweens: keep a
    // TweenHandle, not a reference, to ask after the end.
    bool IsActive() const { return _alive; }
    bool IsInSequence() const { return _parent != nullptr; }
    bool IsRealTime() const { return _realTime; }
    // Seconds of one pass; a speed-based tween knows it once it has started.
    float Duration() const { return static_cast<float>(_duration); }
    float Delay() const { return static_cast<float>(_delay); }
    // -1 for endless.
    int Loops() const { return _loops; }
    // Passes finished so far (counts the current one once it reaches its end).
    int CompletedLoops() const { return _started ? _pass + (_atEnd ? 1 : 0) : 0; }
    virtual bool IsSpeedBased() const { return false; }
    // The object this tween animates (or was tied to with SetTarget), or any tween inside it.
    bool Targets(InstanceId id) const;

    // Resolves when the tween ends for any reason: completed, killed with or without
    // `complete`, or stopped by the loss of its target. Waiting code therefore never hangs;
    // code that must know the tween really finished uses OnComplete.
    Promise<> AsPromise();

    // Changes every time the pooled storage is taken or given back; handles compare it.
    std::uint32_t Generation() const { return _generation; }

  protected:
    explicit Tween(TweenService& service) : _service(service) {}

    // Reads start values and anything derived from them, when the tween first plays.
    virtual void Startup() = 0;
    // Shows the tween at `eased` progress through one pass.
    virtual void Apply(double eased) = 0;
    // Before every step of a running top-level tween (a follow re-aims here).
    virtual void BeforeStep() {}
    // The clock moved from the end of pass `ended` into the next one.
    virtual void CrossPass(int /*ended*/) {}
    virtual bool TargetsInside(InstanceId /*id*/) const { return false; }
    // The tween has just ended (children of a sequence end with it).
    virtual void OnEnded() {}
    // Back to the idle pooled state; callbacks and captured state are dropped here.
    virtual void Clear();
    virtual bool IsSequence() const { return false; }

    void Warn(std::string_view message) const;
    TweenService& Service() const { return _service; }
    bool IsPassBackwards(int pass) const { return _loopType == LoopType::Yoyo && pass % 2 == 1; }
    // Timing may not change once a sequence has laid the tween out.
    bool CanChangeTiming(const char* operation) const;
    void SetTargetObject(Object& target);
    // Restarts the clock at the start of the play time: a re-aimed leg begins now.
    void RestartLeg() {
        _clock = _delay;
        _pass = 0;
    }

    // Settings, written by TweenOptions and the service.
    Ease _ease = DefaultEase;
    LoopType _loopType = LoopType::Restart;
    int _loops = 1;
    double _delay = 0;
    double _duration = 0;
    bool _realTime = false;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;

    // Run state.
    double _clock = 0;  // seconds since the first step, delay included
    int _pass = 0;      // index of the current pass
    bool _started = false;
    bool _atEnd = false;  // the last evaluation was the final value

  private:
    friend class Sequence;
    friend class TweenService;

    // Standalone advance by `dt` seconds of this tween's clock.
    void Step(double dt);
    // Shows the tween at `clock` seconds since its first step (sequences drive children so).
    void Goto(double clock);
    void GotoUnguarded(double clock);
    // Pass index, progress through it (0..1, yoyo applied) and whether the clock is past the end.
    void Locate(double playTime, int& pass, double& progress, bool& atEnd) const;
    // Linear stays in double precision, which long sequences need to hit frame boundaries.
    void Evaluate(double progress) {
        Apply(_ease == Ease::Linear ? progress : EvaluateEase(_ease, static_cast<float>(progress)));
    }
    void Begin();
    void ReachEnd();
    void Complete();
    void Die(bool completed);
    void Activate();
    bool TargetLost() const { return _hasTarget && _target.Get() == nullptr; }

    TweenService& _service;
    Sequence* _parent = nullptr;
    Handle<Object> _target;
    std::optional<Promise<>> _promise;
    std::uint32_t _generation = 0;
    int _busy = 0;  // evaluations on the stack; a completing kill waits for them
    bool _hasTarget = false;
    bool _alive = false;
    bool _completeFired = false;
    bool _completeRequested = false;
};

}  // namespace engine
