#pragma once
// WCAG 2.1 contrast between two colours: relative luminance of the sRGB channels, and the
// ratio (lighter + 0.05) / (darker + 0.05), from 1 (same) to 21 (black on white).
#include <algorithm>
#include <cmath>

#include "engine/math/Color.h"

namespace ui_lint {

inline float RelativeLuminance(engine::Color c) {
    auto channel = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

inline float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// `top` drawn over the opaque `below` with its alpha.
inline engine::Color Over(engine::Color top, float alpha, engine::Color below) {
    const float a = std::clamp(top.a * alpha, 0.0f, 1.0f);
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1.0f};
}

}  // namespace ui_lint
