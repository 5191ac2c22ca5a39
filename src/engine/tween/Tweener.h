#pragma once
// One animated value: a transform's position, scale or rotation, a colour, or a number reached
// through a getter and setter. Built by TweenService; start values are read when it starts.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;
template <class>
class TweenPool;

class Tweener final : public TweenOptions<Tweener> {
  public:
    // Reads the duration given at creation as a speed (units, or degrees for rotations, per
    // second); the duration becomes distance / speed when the tween starts. Set before it plays.
    Tweener& SetSpeedBased(bool speedBased = true);
    // Speed of a speed-based tween. While it runs, the move re-aims from where it is now.
    Tweener& SetSpeed(float unitsPerSecond);
    // The end value given at creation is an offset from the start value (a quaternion end
    // turns further from the start, about the object's own axes). Set before it plays.
    Tweener& SetRelative(bool relative = true);

    // Starts from this value instead of the target's value at start. Whole numbers and floats
    // are interchangeable; other mismatches are reported and ignored.
    Tweener& From(float value) { return SetStart(TweenValue::Of(value), TweenValueType::Float); }
    Tweener& From(int value) { return SetStart(TweenValue::Of(value), TweenValueType::Int); }
    Tweener& From(Vector3 value) {
        return SetStart(TweenValue::Of(value), TweenValueType::Vector3);
    }
    Tweener& From(Quaternion value) {
        return SetStart(TweenValue::Of(value), TweenValueType::Quaternion);
    }
    Tweener& From(Color value) { return SetStart(TweenValue::Of(value), TweenValueType::Color); }

    // A new (absolute) end value. A speed-based tween re-aims: a new leg from the current value
    // at its speed. Any other keeps its start and clock, so it still ends on time. Ignored from
    // the update in which the tween reaches its end.
    Tweener& ChangeEndValue(float value) {
        return ChangeEnd(TweenValue::Of(value), TweenValueType::Float);
    }
    Tweener& ChangeEndValue(int value) {
        return ChangeEnd(TweenValue::Of(value), TweenValueType::Int);
    }
    Tweener& ChangeEndValue(Vector3 value) {
        return ChangeEnd(TweenValue::Of(value), TweenValueType::Vector3);
    }
    Tweener& ChangeEndValue(Quaternion value) {
        return ChangeEnd(TweenValue::Of(value), TweenValueType::Quaternion);
    }
    Tweener& ChangeEndValue(Color value) {
        return ChangeEnd(TweenValue::Of(value), TweenValueType::Color);
    }

    bool IsSpeedBased() const override { return _speedBased; }
    float Speed() const { return _speedBased ? _speed : 0.0f; }

  protected:
    void Startup() override;
    void Apply(double eased) override;
    void BeforeStep() override;
    void Clear() override;

  private:
    friend class TweenService;
    template <class>
    friend class TweenPool;

    // What is animated and how it is read and written.
    enum class Kind {
        None,  // a delayed call
        Position,
        LocalPosition,
        LocalScale,
        Rotation,
        LocalRotation,
        Euler,       // world Euler angles, degrees, per axis
        LocalEuler,  // local Euler angles, degrees, per axis
        Jump,        // world position plus hops
        Follow,      // world position, re-aimed at a moving point every step
        Custom,      // getter and setter
    };

    explicit Tweener(TweenService& service) : TweenOptions<Tweener>(service) {}

    // Set-up by the service right after the tween is taken from the pool.
    void BindTransform(Kind kind, Transform& transform, TweenValue end, TweenValueType type,
                       float duration);
    void BindCustom(TweenValueType type, std::function<TweenValue()> getter,
                    std::function<void(const TweenValue&)> setter, TweenValue end, float duration);
    void BindFollow(Transform& mover, std::function<Vector3()> aim, float speed);
    void BindJump(float height, int jumps);
    void BindDelay(float seconds);

    Tweener& SetStart(TweenValue value, TweenValueType type);
    Tweener& ChangeEnd(TweenValue value, TweenValueType type);
    bool Accepts(TweenValueType type, const char* operation) const;
    TweenValue Read() const;
    void Write(const TweenValue& value) const;
    // Seconds to cover the current leg at the current speed.
    double LegDuration() const;
    void ReAim();

    Kind _kind = Kind::None;
    TweenValueType _type = TweenValueType::None;
    Transform* _transform = nullptr;
    std::function<TweenValue()> _getter;
    std::function<void(const TweenValue&)> _setter;
    std::function<Vector3()> _aim;
    TweenValue _start;
    TweenValue _end;
    float _speed = 0.0f;
    float _jumpHeight = 0.0f;
    int _jumps = 0;
    bool _hasFrom = false;
    bool _relative = false;
    bool _speedBased = false;
};

}  // namespace engine
