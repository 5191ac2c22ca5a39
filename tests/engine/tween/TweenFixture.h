#pragma once
// Shared set-up of the tween tests: an engine driven by fixed 60 Hz frames, the service's
// warnings collected in a list, and helpers to make scene objects and compare vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenService.h"

namespace tween_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class TweenFixture : public ::testing::Test {
  protected:
    TweenFixture() {
        tweens.SetWarningHandler([this](std::string_view m) { warnings.emplace_back(m); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(kFrame);
            ++frame;
        }
    }
    engine::Transform& NewTransform(engine::Vector3 position = {}) {
        engine::Transform& t = scene.CreateGameObject("tweened").GetTransform();
        t.SetPosition(position);
        return t;
    }

    engine::Engine engine;
    engine::TweenService& tweens = engine.GetTweens();
    engine::Scene& scene = engine.GetScene();
    std::vector<std::string> warnings;
    int frame = 0;  // frames run so far
};

inline ::testing::AssertionResult Near(engine::Vector3 actual, engine::Vector3 expected,
                                       float tolerance = 1e-4f) {
    engine::Vector3 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
           << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Degrees between two rotations.
inline float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
    return engine::Quaternion::Angle(a, b);
}

}  // namespace tween_test
