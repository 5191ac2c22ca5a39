#pragma once
// Easing curves: map a tween's linear progress through one pass (0..1) to the progress of its
// value. Every curve starts at 0 and ends at 1.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
};

// What a tween uses until SetEase says otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// `progress` is clamped to 0..1.
float EvaluateEase(Ease ease, float progress);

}  // namespace engine
