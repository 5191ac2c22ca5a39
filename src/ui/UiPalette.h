#pragma once
// The colours the windows share, so that every screen reads as the same game.
#include "engine/math/Color.h"

namespace battle::UiPalette {

inline constexpr engine::Color Dim{0.0f, 0.0f, 0.0f, 0.8f};  // behind a window that holds play
inline constexpr engine::Color Panel{0.12f, 0.18f, 0.13f, 0.95f};
inline constexpr engine::Color ButtonColor{0.18f, 0.48f, 0.24f, 1.0f};  // white labels read at 5:1
inline constexpr engine::Color Gold{1.0f, 0.84f, 0.2f, 1.0f};
inline constexpr engine::Color Highlight{1.0f, 0.84f, 0.2f, 0.45f};

}  // namespace battle::UiPalette
