#pragma once
// Column-major 4x4 matrix for the shaders: the camera's view and projection.
#include <cmath>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace frontend {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    Mat4 operator*(const Mat4& o) const {
        Mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += At(rr, k) * o.At(k, c);
                r.At(rr, c) = s;
            }
        return r;
    }

    static Mat4 Perspective(float fovYDegrees, float aspect, float nearZ, float farZ) {
        Mat4 p;
        const float f = 1.0f / std::tan(fovYDegrees * 0.5f * 3.14159265f / 180.0f);
        p.m[0] = f / aspect;
        p.m[5] = f;
        p.m[10] = (farZ + nearZ) / (nearZ - farZ);
        p.m[11] = -1.0f;
        p.m[14] = 2.0f * farZ * nearZ / (nearZ - farZ);
        p.m[15] = 0.0f;
        return p;
    }

    // World to eye space of a camera at `position` turned by `rotation`, whose forward is +z
    // in its own space (the engine's convention); eye space looks down -z.
    static Mat4 View(engine::Vector3 position, engine::Quaternion rotation) {
        const engine::Quaternion inv = rotation.Inverse();
        const engine::Vector3 ax = inv * engine::Vector3{1, 0, 0};
        const engine::Vector3 ay = inv * engine::Vector3{0, 1, 0};
        const engine::Vector3 az = inv * engine::Vector3{0, 0, 1};
        Mat4 v;
        // Columns are the images of the world axes; row 2 is negated for the -z look.
        const engine::Vector3 cols[3] = {ax, ay, az};
        for (int c = 0; c < 3; ++c) {
            v.At(0, c) = cols[c].x;
            v.At(1, c) = cols[c].y;
            v.At(2, c) = -cols[c].z;
        }
        const engine::Vector3 t = inv * (engine::Vector3{} - position);
        v.At(0, 3) = t.x;
        v.At(1, 3) = t.y;
        v.At(2, 3) = -t.z;
        return v;
    }
};

}  // namespace frontend
