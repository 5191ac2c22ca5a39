/*
 * Runs one animated value from a start to an end. The Bind methods choose the kind, and Read and
 * Write switch on it to reach the same target. Startup settles the start, the end and, for
 * speed-based tweens, the duration. Apply then turns eased progress into a value for Write. A
 * follow tween rebuilds its leg in BeforeStep, while other speed-based tweens do so through ReAim
 * when the speed or end changes mid-run.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

// fmod keeps the sign of its input, so -450 gives -90 and the added turn makes it 270.
double Wrap360(double degrees) {
    double r = std::fmod(degrees, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

// Inverse of Quaternion::Euler (z, then x, then y), each angle in [0, 360).
Vector3 EulerOf(Quaternion q) {
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double m02 = 2 * (x * z + w * y), m12 = 2 * (y * z - w * x),
                 m22 = 1 - 2 * (x * x + y * y);
    const double m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    const double m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
    const double toDeg = 180.0 / 3.14159265358979323846;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    double ax = std::asin(std::clamp(-m12, -1.0, 1.0));
    double ay = 0.0, az = 0.0;
    // Within about 0.08 degrees of vertical, all four atan2 inputs below approach zero and the
    // angles would be noise.
    if (std::fabs(m12) < 0.999999) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        ay = std::atan2(-m20, m00);  // looking straight up or down: z folds into y
    }
    return {static_cast<float>(Wrap360(ax * toDeg)), static_cast<float>(Wrap360(ay * toDeg)),
            static_cast<float>(Wrap360(az * toDeg))};
}

bool IsNumber(TweenValueType type) {
    return type == TweenValueType::Float || type == TweenValueType::Int;
}

}  // namespace

// The creation number moves between `_duration` and `_speed`. The early return for an unchanged
// flag matters: after SetSpeed(3) on a 0.5 second tween, a further SetSpeedBased() would otherwise
// overwrite the speed with 0.5.
Tweener& Tweener::SetSpeedBased(bool speedBased) {
    if (!CanChangeTiming("SetSpeedBased") || speedBased == _speedBased) return *this;
    if (_started) {
        Warn("SetSpeedBased: the tween has already started");
        return *this;
    }
    if (speedBased)
        _speed = static_cast<float>(_duration);
    else
        _duration = _speed > 0.0f ? _speed : 0.0f;
    _speedBased = speedBased;
    return *this;
}

Tweener& Tweener::SetSpeed(float unitsPerSecond) {
    if (!_speedBased) {
        if (_started || !CanChangeTiming("SetSpeed")) {
            Warn("SetSpeed: the tween is not speed-based");
            return *this;
        }
        _speedBased = true;
    }
    _speed = unitsPerSecond;
    // A follow tween needs no re-aim here because BeforeStep recomputes its leg from `_speed`
    // anyway.
    if (_started && IsActive() && !_atEnd && _kind != Kind::Follow) ReAim();
    return *this;
}

Tweener& Tweener::SetRelative(bool relative) {
    _relative = relative;
    return *this;
}

Tweener& Tweener::SetStart(TweenValue value, TweenValueType type) {
    if (!Accepts(type, "From")) return *this;
    _start = value;
    _hasFrom = true;
    return *this;
}

Tweener& Tweener::ChangeEnd(TweenValue value, TweenValueType type) {
    if (!Accepts(type, "ChangeEndValue") || !IsActive() || (_started && _atEnd)) return *this;
    if (_kind == Kind::Follow) {
        Warn("ChangeEndValue: a follow tween reads its target every step");
        return *this;
    }
    _end = value;
    // Before the start, a flag left set would make Startup add the start value to this absolute
    // end: start 2 and end 10 would give 12.
    _relative = false;
    // Without a re-aim the progress is kept, so the value can jump: halfway from 0 to 10 it is 5,
    // and a new end of 20 makes it 10 at the same progress.
    if (_started && _speedBased) ReAim();
    return *this;
}

bool Tweener::Accepts(TweenValueType type, const char* operation) const {
    if (type == _type || (IsNumber(type) && IsNumber(_type))) return true;
    Warn(std::string(operation) + ": this tween animates " + ToString(_type) + ", not " +
         ToString(type));
    return false;
}

// The start must be read first, since LegDuration measures from it. At 4 on the way to 10 with
// speed 3, the new leg lasts 2 seconds.
void Tweener::ReAim() {
    _start = Read();
    _duration = LegDuration();
    RestartLeg();
}

// Order matters: a relative end needs the start, and the duration needs the final end. Start 5
// with offset 3 ends at 8, so speed 1.5 gives 2 seconds; measuring before the addition would use a
// distance of 2 instead of 3.
void Tweener::Startup() {
    if (!_hasFrom) _start = Read();
    if (_kind == Kind::Follow) {
        _end = TweenValue::Of(_aim());
    } else if (_relative) {
        _end = _type == TweenValueType::Quaternion
                   ? TweenValue::Of(_start.AsQuaternion() * _end.AsQuaternion())
                   : TweenValue::Add(_start, _end);
    }
    if (_speedBased) _duration = LegDuration();
}

void Tweener::BeforeStep() {
    if (_kind != Kind::Follow) return;
    _start = Read();
    _end = TweenValue::Of(_aim());
    _duration = LegDuration();
    RestartLeg();
}

double Tweener::LegDuration() const {
    // Written as a negation so that NaN is caught along with zero and negative speeds, before the
    // division.
    if (!(_speed > 0.0f)) {
        Warn("speed-based tween: the speed must be above 0; the tween ends at once");
        return 0.0;
    }
    return TweenValue::Distance(_start, _end, _type) / _speed;
}

void Tweener::Apply(double eased) {
    if (_kind == Kind::None) return;
    TweenValue value;
    if (eased >= 1.0)
        value = _end;  // exactly, not start + (end - start)
    else if (eased <= 0.0)
        value = _start;
    else if (_type == TweenValueType::Quaternion)
        value = TweenValue::Of(Quaternion::SlerpUnclamped(
            _start.AsQuaternion(), _end.AsQuaternion(), static_cast<float>(eased)));
    else
        value = TweenValue::Lerp(_start, _end, eased);
    if (_kind == Kind::Jump && _jumps > 0) {
        // Parabolic hops, each rising `_jumpHeight` above the straight path.
        double hops = eased * _jumps;
        // The fraction within the current hop; 4f(1 - f) peaks at 1 when f is 0.5. With 2 jumps
        // and height 3, progress 0.25 adds the full 3 and progress 0.5 adds 0, a landing.
        double f = hops - std::floor(hops);
        value.v[1] += _jumpHeight * 4.0 * f * (1.0 - f);
    }
    Write(value);
}

TweenValue Tweener::Read() const {
    switch (_kind) {
        case Kind::None:
            return {};
        case Kind::Position:
        case Kind::Jump:
        case Kind::Follow:
            return TweenValue::Of(_transform->Position());
        case Kind::LocalPosition:
            return TweenValue::Of(_transform->LocalPosition());
        case Kind::LocalScale:
            return TweenValue::Of(_transform->LocalScale());
        case Kind::Rotation:
            return TweenValue::Of(_transform->Rotation());
        case Kind::LocalRotation:
            return TweenValue::Of(_transform->LocalRotation());
        // A yaw of -10 reads as 350, so a tween to 10 turns back through 340 degrees, not forward
        // through 20.
        case Kind::Euler:
            return TweenValue::Of(EulerOf(_transform->Rotation()));
        case Kind::LocalEuler:
            return TweenValue::Of(EulerOf(_transform->LocalRotation()));
        case Kind::Custom:
            // Without a getter the stored start stands, so Startup leaves it unchanged.
            return _getter ? _getter() : _start;
    }
    return {};
}

void Tweener::Write(const TweenValue& value) const {
    switch (_kind) {
        case Kind::None:
            return;
        case Kind::Position:
        case Kind::Jump:
        case Kind::Follow:
            _transform->SetPosition(value.AsVector3());
            return;
        case Kind::LocalPosition:
            _transform->SetLocalPosition(value.AsVector3());
            return;
        case Kind::LocalScale:
            _transform->SetLocalScale(value.AsVector3());
            return;
        case Kind::Rotation:
            _transform->SetRotation(value.AsQuaternion());
            return;
        case Kind::LocalRotation:
            _transform->SetLocalRotation(value.AsQuaternion());
            return;
        case Kind::Euler:
            _transform->SetRotation(Quaternion::Euler(value.AsVector3()));
            return;
        case Kind::LocalEuler:
            _transform->SetLocalRotation(Quaternion::Euler(value.AsVector3()));
            return;
        case Kind::Custom:
            if (_setter) _setter(value);
            return;
    }
}

void Tweener::BindTransform(Kind kind, Transform& transform, TweenValue end, TweenValueType type,
                            float duration) {
    _kind = kind;
    _type = type;
    _transform = &transform;
    SetTargetObject(transform);
    _end = end;
    // Negative and NaN durations both become 0.
    _duration = duration > 0.0f ? duration : 0.0f;
}

void Tweener::BindCustom(TweenValueType type, std::function<TweenValue()> getter,
                         std::function<void(const TweenValue&)> setter, TweenValue end,
                         float duration) {
    _kind = Kind::Custom;
    _type = type;
    _getter = std::move(getter);
    _setter = std::move(setter);
    _end = end;
    _duration = duration > 0.0f ? duration : 0.0f;
}

// The empty end and zero duration are placeholders that Startup and BeforeStep replace. `aim` must
// be callable, as both invoke it unchecked.
void Tweener::BindFollow(Transform& mover, std::function<Vector3()> aim, float speed) {
    BindTransform(Kind::Follow, mover, {}, TweenValueType::Vector3, 0.0f);
    _aim = std::move(aim);
    _speed = speed;
    _speedBased = true;
    _ease = Ease::Linear;  // constant speed
}

// Sets only the hop data; the kind comes from BindTransform. With 0 jumps Apply skips the arc and
// the move is straight.
void Tweener::BindJump(float height, int jumps) {
    _jumpHeight = height;
    _jumps = jumps > 0 ? jumps : 0;
}

void Tweener::BindDelay(float seconds) {
    _kind = Kind::None;
    _type = TweenValueType::None;
    _duration = seconds > 0.0f ? seconds : 0.0f;
    _ease = Ease::Linear;
}

// Emptying the functions releases whatever they captured. The flags must be reset too, because no
// Bind method clears `_hasFrom` or `_relative`, and a reused tween would inherit them.
void Tweener::Clear() {
    TweenOptions<Tweener>::Clear();
    _kind = Kind::None;
    _type = TweenValueType::None;
    _transform = nullptr;
    _getter = nullptr;
    _setter = nullptr;
    _aim = nullptr;
    _start = {};
    _end = {};
    _speed = 0.0f;
    _jumpHeight = 0.0f;
    _jumps = 0;
    _hasFrom = false;
    _relative = false;
    _speedBased = false;
}

}  // namespace engine
