#pragma once
// How the canvases fill a window: one scale (pixels a canvas unit) for every canvas, from the
// window's size and the player's UI scale, bounded so that what the windows on screen pin to
// their edges and centre stays whole. A window as narrow as the phone's 9:16 or narrower keeps
// the 1080-unit-wide layout; a wider one is 1440 units high at 100 %, so its labels follow its
// height while the pinned corners spread to its edges.
#include "engine/math/Vector2.h"

namespace engine {
class Canvas;
class GameObject;
class WindowVisibility;
}  // namespace engine

namespace battle {

class ScreenFit {
  public:
    static constexpr float MinUiScale = 0.75f;
    static constexpr float MaxUiScale = 1.5f;
    static constexpr float DesignWidth = 1080.0f;  // canvas units across a 9:16 window
    static constexpr float WideHeight = 1440.0f;   // canvas units up a wider window at 100 %
    // From this width over height on, elements with a WideLayout take their wide placement.
    static constexpr float WideAspect = 1.5f;

    // Canvas units the drawn windows' pinned elements need: each window's direct children, and
    // those of full-size containers along the axes the container does not inset or scroll.
    struct Need {
        float width = 0.0f;    // the centre's span, or the left and right edges' together
        float height = 0.0f;   // the tallest of the left, centre and right columns
        float stacked = 0.0f;  // all columns as one: the top of one over the bottom of another
        float columns = 0.0f;  // the left, centre and right columns side by side
    };
    struct Fit {
        float scale = 1.0f;         // pixels a canvas unit
        engine::Vector2 size;       // the canvas, units
        float shownUiScale = 1.0f;  // of the asked scale, what the bound leaves (<= asked)
    };

    // `uiScale` is clamped to MinUiScale..MaxUiScale.
    static Fit Compute(engine::Vector2 window, float uiScale, const Need& need);
    // What the windows drawn on the canvas pin; no allocation.
    static void Measure(const engine::Canvas& canvas, const engine::WindowVisibility& seen,
                        Need& need);
    // The window or a full-size child of it draws an image over the whole window that takes
    // the pointer: nothing drawn before it is reachable while it shows.
    static bool HoldsTheScreen(const engine::GameObject& window);
    static bool IsWide(engine::Vector2 window) { return window.x >= window.y * WideAspect; }
    // Every WideLayout on the canvas, hidden ones too, in the shape's placement; call before
    // Measure. Walks the canvas, changing only the elements whose shape changed.
    static void Arrange(engine::Canvas& canvas, bool wide);
    // The whole window, at the fit's scale.
    static void Apply(engine::Canvas& canvas, engine::Vector2 window, const Fit& fit);
};

}  // namespace battle
