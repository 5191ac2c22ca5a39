#pragma once
// Unit quaternion rotation. Euler angles are degrees, applied z, then x, then y.
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Quaternion&) const = default;

    static constexpr Quaternion Identity() { return {}; }

    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
               AngleAxis(zDeg, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // The yaw that looks along the level direction (x, 0, z), as every chasing monster turns
    // every frame: (0, x, 0, |d| + z) is the half-way vector between +z and the direction;
    // normalised, it is the rotation. Identity for a zero direction.
    static Quaternion LevelLookRotation(float x, float z) {
        const float h = std::sqrt(x * x + z * z);
        const float w = h + z;
        if (h == 0.0f) return Identity();
        if (w <= 1e-6f * h) return {0.0f, 1.0f, 0.0f, 0.0f};  // straight back
        const float inv = 1.0f / std::sqrt(x * x + w * w);
        return {0.0f, x * inv, 0.0f, w * inv};
    }

    // Rotation whose forward (+z) looks along `forward`, keeping `up` as close as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        if (forward.y == 0.0f && up == Vector3::Up())
            return LevelLookRotation(forward.x, forward.z);
        Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() == 0.0f) return Identity();
        if (up == Vector3::Up()) {
            // With the world up this is yaw then pitch, no roll: half-angle square roots
            // instead of the matrix conversion, since every chasing monster turns every frame.
            if (std::fabs(f.y) < 1e-6f) {
                // Level: the half-way vector between +z and f gives the yaw in one root.
                float w = 1.0f + f.z;
                if (w > 1e-6f) {
                    float inv = 1.0f / std::sqrt(2.0f * w);
                    return {0.0f, f.x * inv, 0.0f, w * inv};
                }
                return {0.0f, 1.0f, 0.0f, 0.0f};  // straight back: half a turn about up
            }
            float h = std::sqrt(f.x * f.x + f.z * f.z);
            if (h > 1e-4f) {
                float cosYaw = f.z / h;
                float cy = std::sqrt(std::fmax(0.0f, (1.0f + cosYaw) * 0.5f));
                float sy = std::copysign(std::sqrt(std::fmax(0.0f, (1.0f - cosYaw) * 0.5f)), f.x);
                float cp = std::sqrt(std::fmax(0.0f, (1.0f + h) * 0.5f));
                float sp = std::copysign(std::sqrt(std::fmax(0.0f, (1.0f - h) * 0.5f)), -f.y);
                return {cy * sp, sy * cp, -sy * sp, cy * cp};
            }
        }
        Vector3 r = Vector3::Cross(up, f).Normalized();
        if (r.SqrMagnitude() == 0.0f) r = Vector3::Right();
        Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix columns r, u, f to quaternion.
        float trace = r.x + u.y + f.z;
        Quaternion q;
        if (trace > 0.0f) {
            float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
        } else if (r.x > u.y && r.x > f.z) {
            float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
            q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        } else if (u.y > f.z) {
            float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
            q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
        } else {
            float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
        }
        return q.Normalized();
    }

    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m > 0.0f ? Quaternion{x / m, y / m, z / m, w / m} : Identity();
    }
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }

    static float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Angle(Quaternion a, Quaternion b) {
        float d = std::fabs(Dot(a, b));
        return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }

    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        if (d < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        if (d > 0.9995f) {
            return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                              a.w + (b.w - a.w) * t}
                .Normalized();
        }
        float theta = std::acos(d);
        float s = std::sin(theta);
        float wa = std::sin((1.0f - t) * theta) / s;
        float wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        float angle = Angle(from, to);
        if (angle <= maxDegrees || angle == 0.0f) return to;
        return SlerpUnclamped(from, to, maxDegrees / angle);
    }
};

}  // namespace engine
