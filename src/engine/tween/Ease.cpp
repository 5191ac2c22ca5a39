/*
 * Shapes a tween's linear progress with power curves. EvaluateEase clamps its input and turns each
 * named curve into a direction and an exponent of 2, 3 or 4, so one set of helpers serves the
 * whole family.
 */
#include "engine/tween/Ease.h"

namespace engine {
namespace {

float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) result *= t;
    return result;
}

float In(float t, int exponent) {
    return Power(t, exponent);
}
float Out(float t, int exponent) {
    // The In curve turned around: for t = 0.25 and exponent 2 this gives 1 - 0.75 * 0.75 = 0.4375.
    return 1.0f - Power(1.0f - t, exponent);
}
// First half accelerates, second half mirrors it.
float InOut(float t, int exponent) {
    // Both halves give 0.5 at t = 0.5, so the switch between them leaves no jump.
    if (t < 0.5f) return 0.5f * Power(2.0f * t, exponent);
    return 1.0f - 0.5f * Power(2.0f - 2.0f * t, exponent);
}

}  // namespace

float EvaluateEase(Ease ease, float progress) {
    float t = progress < 0.0f ? 0.0f : (progress > 1.0f ? 1.0f : progress);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(t, 2);
        case Ease::OutQuad:
            return Out(t, 2);
        case Ease::InOutQuad:
            return InOut(t, 2);
        case Ease::InCubic:
            return In(t, 3);
        case Ease::OutCubic:
            return Out(t, 3);
        case Ease::InOutCubic:
            return InOut(t, 3);
        case Ease::InQuart:
            return In(t, 4);
        case Ease::OutQuart:
            return Out(t, 4);
        case Ease::InOutQuart:
            return InOut(t, 4);
    }
    return t;
}

}  // namespace engine
