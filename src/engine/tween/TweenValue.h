#pragma once
// The value a tween animates, whatever its type: up to four components in double precision, so
// whole numbers stay exact far past float range. The type tag says how to read it.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TweenValueType : std::uint8_t { None, Float, Int, Vector3, Quaternion, Color };

const char* ToString(TweenValueType type);

struct TweenValue {
    double v[4] = {0, 0, 0, 0};

    static TweenValue Of(double number) { return {{number, 0, 0, 0}}; }
    static TweenValue Of(Vector3 p) { return {{p.x, p.y, p.z, 0}}; }
    static TweenValue Of(Quaternion q) { return {{q.x, q.y, q.z, q.w}}; }
    static TweenValue Of(Color c) { return {{c.r, c.g, c.b, c.a}}; }

    float AsFloat() const { return static_cast<float>(v[0]); }
    // Nearest whole number, held to the int range.
    int AsInt() const {
        double r = std::round(v[0]);
        if (!(r > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
        if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        return static_cast<int>(r);
    }
    Vector3 AsVector3() const { return {F(0), F(1), F(2)}; }
    Quaternion AsQuaternion() const { return Quaternion{F(0), F(1), F(2), F(3)}.Normalized(); }
    Color AsColor() const { return {F(0), F(1), F(2), F(3)}; }

    // Components that carry meaning for the type.
    static int Arity(TweenValueType type) {
        switch (type) {
            case TweenValueType::None:
                return 0;
            case TweenValueType::Float:
            case TweenValueType::Int:
                return 1;
            case TweenValueType::Vector3:
                return 3;
            case TweenValueType::Quaternion:
            case TweenValueType::Color:
                return 4;
        }
        return 0;
    }

    static TweenValue Lerp(const TweenValue& a, const TweenValue& b, double t) {
        TweenValue r;
        for (int i = 0; i < 4; ++i) r.v[i] = a.v[i] + (b.v[i] - a.v[i]) * t;
        return r;
    }
    static TweenValue Add(const TweenValue& a, const TweenValue& b) {
        TweenValue r;
        for (int i = 0; i < 4; ++i) r.v[i] = a.v[i] + b.v[i];
        return r;
    }
    // Straight-line distance over the type's components (degrees of arc for quaternions).
    static double Distance(const TweenValue& a, const TweenValue& b, TweenValueType type) {
        if (type == TweenValueType::Quaternion)
            return Quaternion::Angle(a.AsQuaternion(), b.AsQuaternion());
        double sum = 0;
        for (int i = 0; i < Arity(type); ++i) sum += (b.v[i] - a.v[i]) * (b.v[i] - a.v[i]);
        return std::sqrt(sum);
    }

  private:
    float F(int i) const { return static_cast<float>(v[i]); }
};

inline const char* ToString(TweenValueType type) {
    switch (type) {
        case TweenValueType::None:
            return "nothing";
        case TweenValueType::Float:
            return "float";
        case TweenValueType::Int:
            return "int";
        case TweenValueType::Vector3:
            return "Vector3";
        case TweenValueType::Quaternion:
            return "Quaternion";
        case TweenValueType::Color:
            return "Color";
    }
    return "?";
}

}  // namespace engine
