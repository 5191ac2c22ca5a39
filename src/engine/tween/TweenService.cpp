/*
 * Creates tweens, advances them once per frame and recycles their storage. A creating call takes
 * an idle object from a pool, registers it in _active and binds it to what it animates. Update
 * steps the entries of _active, and Compact afterwards returns ended ones to their pools. A tween
 * placed in a sequence gives up its entry and is driven by that sequence instead. Callbacks may
 * create, kill or adopt tweens in the middle of a loop, so entries are nulled or left in place
 * until Compact, and loops go by index up to a size taken beforehand.
 */
#include "engine/tween/TweenService.h"

#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr int kDefaultTweens = 200;
constexpr int kDefaultSequences = 50;

}  // namespace

TweenService::TweenService(Engine& /*engine*/) {
    // Builds both pools up front, so new tweens reuse existing objects until more than these are
    // in use at once.
    SetCapacity(kDefaultTweens, kDefaultSequences);
}

TweenService::~TweenService() = default;

Tweener& TweenService::MoveTo(Transform& target, Vector3 position, float duration) {
    return NewTransformTween(Tweener::Kind::Position, target, TweenValue::Of(position),
                             TweenValueType::Vector3, duration);
}

Tweener& TweenService::LocalMoveTo(Transform& target, Vector3 position, float duration) {
    return NewTransformTween(Tweener::Kind::LocalPosition, target, TweenValue::Of(position),
                             TweenValueType::Vector3, duration);
}

Tweener& TweenService::ScaleTo(Transform& target, Vector3 scale, float duration) {
    return NewTransformTween(Tweener::Kind::LocalScale, target, TweenValue::Of(scale),
                             TweenValueType::Vector3, duration);
}

Tweener& TweenService::ScaleTo(Transform& target, float uniformScale, float duration) {
    return ScaleTo(target, Vector3(uniformScale, uniformScale, uniformScale), duration);
}

Tweener& TweenService::RotateTo(Transform& target, Quaternion rotation, float duration) {
    return NewTransformTween(Tweener::Kind::Rotation, target, TweenValue::Of(rotation),
                             TweenValueType::Quaternion, duration);
}

Tweener& TweenService::LocalRotateTo(Transform& target, Quaternion rotation, float duration) {
    return NewTransformTween(Tweener::Kind::LocalRotation, target, TweenValue::Of(rotation),
                             TweenValueType::Quaternion, duration);
}

Tweener& TweenService::EulerTo(Transform& target, Vector3 eulerDegrees, float duration) {
    return NewTransformTween(Tweener::Kind::Euler, target, TweenValue::Of(eulerDegrees),
                             TweenValueType::Vector3, duration);
}

Tweener& TweenService::LocalEulerTo(Transform& target, Vector3 eulerDegrees, float duration) {
    return NewTransformTween(Tweener::Kind::LocalEuler, target, TweenValue::Of(eulerDegrees),
                             TweenValueType::Vector3, duration);
}

Tweener& TweenService::LocalRotateBy(Transform& target, Vector3 eulerDegrees, float duration) {
    // The angles stay a Vector3, which can express a turn of 720 degrees. A quaternion holds only
    // the resulting orientation and would lose the whole turns.
    return LocalEulerTo(target, eulerDegrees, duration).SetRelative();
}

Tweener& TweenService::JumpTo(Transform& target, Vector3 position, float height, int jumps,
                              float duration) {
    Tweener& tween = NewTransformTween(Tweener::Kind::Jump, target, TweenValue::Of(position),
                                       TweenValueType::Vector3, duration);
    // The jump settings are added to a tween already bound to its transform and end position, so
    // this call comes second.
    tween.BindJump(height, jumps);
    return tween;
}

Tweener& TweenService::Follow(Transform& mover, Transform& target, float speed) {
    // Keeps the last position it saw, so a destroyed target still has a place to arrive at.
    return Follow(
        mover,
        [handle = Handle<Transform>(&target), last = target.Position()]() mutable {
            // `last` belongs to the lambda and is refreshed on each call while the target exists,
            // which is why the lambda is mutable.
            if (Transform* t = handle.Get()) last = t->Position();
            return last;
        },
        speed);
}

Tweener& TweenService::Follow(Transform& mover, std::function<Vector3()> targetPosition,
                              float speed) {
    if (!targetPosition) {
        Warn("Follow: no target position; the mover stays where it is");
        // Calling an empty std::function throws, so a stand-still position replaces it. It is
        // copied from the mover now and does not track later moves.
        targetPosition = [at = mover.Position()] { return at; };
    }
    Tweener& tween = NewTweener();
    tween.BindFollow(mover, std::move(targetPosition), speed);
    return tween;
}

Tweener& TweenService::FloatTo(std::function<float()> getter, std::function<void(float)> setter,
                               float end, float duration) {
    std::function<TweenValue()> get;
    // An absent getter leaves `get` empty. Wrapping it regardless would give a function that looks
    // usable and throws when called.
    if (getter) get = [g = std::move(getter)] { return TweenValue::Of(g()); };
    // Tested before the move, and passed on separately, because the lambda built around the setter
    // is non-empty even when the setter itself is empty.
    const bool hasSetter = static_cast<bool>(setter);
    return NewCustom(
        "FloatTo", TweenValueType::Float, std::move(get),
        [s = std::move(setter)](const TweenValue& v) { s(v.AsFloat()); }, hasSetter,
        TweenValue::Of(end), duration);
}

Tweener& TweenService::IntTo(std::function<int()> getter, std::function<void(int)> setter, int end,
                             float duration) {
    std::function<TweenValue()> get;
    if (getter) get = [g = std::move(getter)] { return TweenValue::Of(g()); };
    // As in FloatTo, the check has to come before the setter is moved into its wrapper.
    const bool hasSetter = static_cast<bool>(setter);
    return NewCustom(
        "IntTo", TweenValueType::Int, std::move(get),
        [s = std::move(setter)](const TweenValue& v) { s(v.AsInt()); }, hasSetter,
        TweenValue::Of(end), duration);
}

Tweener& TweenService::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter,
                               Color end, float duration) {
    std::function<TweenValue()> get;
    if (getter) get = [g = std::move(getter)] { return TweenValue::Of(g()); };
    // Must precede the move below, since a moved-from std::function no longer tells whether it
    // held anything.
    const bool hasSetter = static_cast<bool>(setter);
    return NewCustom(
        "ColorTo", TweenValueType::Color, std::move(get),
        [s = std::move(setter)](const TweenValue& v) { s(v.AsColor()); }, hasSetter,
        TweenValue::Of(end), duration);
}

Tweener& TweenService::ColorTo(Color& target, Color end, float duration) {
    // Both lambdas keep the address of the caller's Color, and nothing here ties the tween to an
    // object. The Color has to outlive the tween, or the tween must be killed first.
    return NewCustom(
        "ColorTo", TweenValueType::Color, [c = &target] { return TweenValue::Of(*c); },
        [c = &target](const TweenValue& v) { *c = v.AsColor(); }, true, TweenValue::Of(end),
        duration);
}

Tweener& TweenService::FadeTo(std::function<Color()> getter, std::function<void(Color)> setter,
                              float alpha, float duration) {
    // Both are required here: without the getter there would be no red, green and blue to write
    // back along with the new alpha. If either is missing, the tween only waits.
    const bool complete = getter && setter;  // the other channels are read back each time
    return NewCustom(
        "FadeTo (needs a getter and a setter)", TweenValueType::Float,
        [g = getter] { return TweenValue::Of(g().a); },
        [g = getter, s = std::move(setter)](const TweenValue& v) {
            // Reading the colour afresh keeps changes that other code makes to the remaining
            // channels while the fade runs.
            Color c = g();
            c.a = v.AsFloat();
            s(c);
        },
        complete, TweenValue::Of(alpha), duration);
}

Tweener& TweenService::FadeTo(Color& target, float alpha, float duration) {
    // Writes alpha alone, leaving the other channels to whoever else changes them. As with ColorTo
    // on a Color, the address must stay valid until the tween ends.
    return NewCustom(
        "FadeTo", TweenValueType::Float, [c = &target] { return TweenValue::Of(c->a); },
        [c = &target](const TweenValue& v) { c->a = v.AsFloat(); }, true, TweenValue::Of(alpha),
        duration);
}

Tweener& TweenService::Float(float from, float to, float duration,
                             std::function<void(float)> onValue) {
    const bool hasSetter = static_cast<bool>(onValue);
    // No getter is passed, because the start value comes from the caller through From below.
    Tweener& tween = NewCustom(
        "Float", TweenValueType::Float, {},
        [s = std::move(onValue)](const TweenValue& v) { s(v.AsFloat()); }, hasSetter,
        TweenValue::Of(to), duration);
    // Without a setter the tween was bound as a plain wait and has no float to start from, so From
    // is skipped.
    return hasSetter ? tween.From(from) : tween;
}

Tweener& TweenService::Int(int from, int to, float duration, std::function<void(int)> onValue) {
    const bool hasSetter = static_cast<bool>(onValue);
    Tweener& tween = NewCustom(
        "Int", TweenValueType::Int, {},
        [s = std::move(onValue)](const TweenValue& v) { s(v.AsInt()); }, hasSetter,
        TweenValue::Of(to), duration);
    // From applies only when NewCustom really bound an int value, as in Float.
    return hasSetter ? tween.From(from) : tween;
}

Sequence& TweenService::CreateSequence() {
    if (_sequences.IsFull()) {
        const int old = _sequences.Capacity();
        // Doubles the pool, for example from 50 to 100. The old figure is read first because the
        // warning reports both.
        const int now = _sequences.Grow(*this);
        ReserveList();
        Warn("TweenService: more than " + std::to_string(old) +
             " sequences at once; capacity raised to " + std::to_string(now) +
             " (reserve more with SetCapacity)");
    }
    Sequence& sequence = _sequences.Acquire(*this);
    Register(sequence);
    // Clear resets the ease to DefaultEase, so this is set on each acquisition. With OutQuad, a 4
    // second sequence would show its 3 second mark after 2 seconds, since 1 - 0.5 * 0.5 = 0.75.
    sequence._ease = Ease::Linear;  // the timeline keeps the times it was laid out with
    return sequence;
}

Tweener& TweenService::DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    Tweener& tween = NewTweener();
    tween.BindDelay(seconds);
    tween._realTime = realTime;
    // The callback is the tween's OnComplete, so a plain Kill cancels the call, while Kill(true)
    // runs it at once.
    tween._onComplete = std::move(callback);
    return tween;
}

int TweenService::Kill(const Object& target, bool complete) {
    const InstanceId id = target.GetInstanceID();
    int count = 0;
    // Callbacks of the killed tweens may add tweens; those are left alone.
    for (std::size_t i = 0, n = _active.size(); i < n; ++i) {
        // Read by index each time, since a callback that creates a tween appends to _active and
        // may move its storage.
        Tween* tween = _active[i];
        // A sequence matches if any tween inside it has the target. The whole sequence is then
        // killed and counts as one, because its children have no entries of their own here.
        if (tween == nullptr || !tween->IsActive() || !tween->Targets(id)) continue;
        // The entry stays in the list, and its storage is recycled by the next Compact. A
        // completing kill made from the tween's own callback is counted now but takes effect when
        // that step finishes.
        tween->Kill(complete);
        ++count;
    }
    return count;
}

int TweenService::KillAll(bool complete) {
    int count = 0;
    // The bound is fixed as in Kill, so tweens started by OnComplete or OnKill callbacks survive
    // the call.
    for (std::size_t i = 0, n = _active.size(); i < n; ++i) {
        Tween* tween = _active[i];
        if (tween == nullptr || !tween->IsActive()) continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

bool TweenService::IsTweening(const Object& target) const {
    const InstanceId id = target.GetInstanceID();
    for (const Tween* tween : _active)
        if (tween != nullptr && tween->IsActive() && tween->Targets(id)) return true;
    return false;
}

int TweenService::ActiveCount() const {
    int count = 0;
    for (const Tween* tween : _active)
        if (tween != nullptr && tween->IsActive()) ++count;
    return count;
}

void TweenService::SetCapacity(int tweens, int sequences) {
    // A lower number frees nothing. It only brings forward the point at which the pool counts as
    // full and a warning is given.
    _tweeners.SetCapacity(*this, tweens);
    _sequences.SetCapacity(*this, sequences);
    ReserveList();
}

void TweenService::Update(float scaledDeltaSeconds, float unscaledDeltaSeconds) {
    // Tweens created by callbacks during this pass wait for the next frame.
    for (std::size_t i = 0, n = _active.size(); i < n; ++i) {
        Tween* tween = _active[i];
        // An entry can turn null or inactive during this very loop, when an earlier tween's
        // callback adopts or kills it.
        if (tween == nullptr || !tween->IsActive()) continue;
        // Each tween picks its clock afresh every frame, so SetUpdate also works on a running one.
        // With the time scale at 0 the scaled delta is 0, and started tweens stand still.
        tween->Step(tween->_realTime ? unscaledDeltaSeconds : scaledDeltaSeconds);
    }
    // Runs after the loop because releasing a tween destroys its callbacks, and one of them could
    // still be executing during a step.
    Compact();
}

Tweener& TweenService::NewTweener() {
    // Objects in use include tweens inside sequences and ended ones not yet compacted, so the
    // limit can be met with fewer entries visibly running.
    if (_tweeners.IsFull()) {
        const int old = _tweeners.Capacity();
        const int now = _tweeners.Grow(*this);
        ReserveList();
        Warn("TweenService: more than " + std::to_string(old) +
             " tweens at once; capacity raised to " + std::to_string(now) +
             " (reserve more with SetCapacity)");
    }
    Tweener& tween = _tweeners.Acquire(*this);
    // The tween is live from here on, before it is bound to anything. Callers have to bind it
    // straight away, ahead of the next Update.
    Register(tween);
    return tween;
}

Tweener& TweenService::NewTransformTween(Tweener::Kind kind, Transform& target, TweenValue end,
                                         TweenValueType type, float duration) {
    Tweener& tween = NewTweener();
    tween.BindTransform(kind, target, end, type, duration);
    return tween;
}

Tweener& TweenService::NewCustom(const char* operation, TweenValueType type,
                                 std::function<TweenValue()> getter,
                                 std::function<void(const TweenValue&)> setter, bool hasSetter,
                                 TweenValue end, float duration) {
    Tweener& tween = NewTweener();
    if (!hasSetter) {
        Warn(std::string(operation) + ": nothing to write the value to; the tween only waits");
        // The tween still takes `duration` and runs its callbacks, so code chained to it or a
        // sequence holding it keeps its timing.
        tween.BindDelay(duration);
        return tween;
    }
    tween.BindCustom(type, std::move(getter), std::move(setter), end, duration);
    return tween;
}

void TweenService::Register(Tween& tween) {
    // Raises the generation, so handles kept from an earlier use of the same object do not match
    // the new tween.
    tween.Activate();
    _active.push_back(&tween);
}

void TweenService::Adopt(Tween& tween) {
    // Usually the newest entry: the tween was built to be placed.
    for (std::size_t i = _active.size(); i > 0; --i) {
        if (_active[i - 1] == &tween) {
            // Nulled rather than erased: erasing would shift later entries under a loop in Update
            // or Kill, which would then skip one. Compact closes the gap.
            _active[i - 1] = nullptr;
            return;
        }
    }
}

void TweenService::Release(Tween& tween) {
    const bool isSequence = tween.IsSequence();
    // Cleared before it goes back, so the pool hands out only idle objects. For a sequence this
    // also releases its children, which calls Release again for each of them.
    tween.Clear();
    if (isSequence)
        _sequences.Release(static_cast<Sequence&>(tween));
    else
        _tweeners.Release(static_cast<Tweener&>(tween));
}

// Slides the surviving entries down in place and keeps their order, so tweens go on being stepped
// in the order they were created. With A running, a null, B ended and C running, B is released and
// the list becomes A, C.
void TweenService::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        Tween* tween = _active[i];
        if (tween == nullptr) continue;
        if (!tween->IsActive()) {
            Release(*tween);
            continue;
        }
        // `kept` never runs ahead of `i`, so this overwrites only entries already dealt with.
        _active[kept++] = tween;
    }
    // Shrinking a vector with resize keeps its capacity, so the space set aside by ReserveList
    // remains.
    _active.resize(kept);
}

void TweenService::Warn(std::string_view message) const {
    // An installed handler replaces the log output instead of adding to it.
    if (_warningHandler)
        _warningHandler(message);
    else
        Log::Warning(message);
}

void TweenService::ReserveList() {
    // An object in use holds at most one entry, so room for both capacities, 250 with the
    // defaults, is enough to register tweens without reallocating. A smaller request does not
    // shrink the vector.
    _active.reserve(static_cast<std::size_t>(_tweeners.Capacity() + _sequences.Capacity()));
}

}  // namespace engine
