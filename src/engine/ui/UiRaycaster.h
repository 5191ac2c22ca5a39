#pragma once
// Finds what a pointer at a canvas point touches: the top-most raycast-target graphic (in
// draw order), and the element that handles it. This is how the frontend turns a click into
// Button::Click(). Allocates nothing.
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class ScrollRect;
class Selectable;
class WindowVisibility;

struct UiHit {
    // The top-most raycast target under the point; it hides everything below, even when it
    // belongs to no interactable element.
    Graphic* graphic = nullptr;
    // The nearest Selectable at or above the graphic, when it can be clicked; nullptr when
    // there is none or it is not interactable (the click is swallowed).
    Selectable* selectable = nullptr;
    // The nearest scroll list at or above the graphic, for drags.
    ScrollRect* scrollRect = nullptr;

    explicit operator bool() const { return graphic != nullptr; }
};

class UiRaycaster {
  public:
    // Skips inactive objects, disabled components, subtrees under a CanvasGroup that lets hits
    // through, and parts of a RectMask's subtree outside its rect. An inactive or disabled
    // canvas is hit by nothing. With `seen`, also what the window does not draw: hidden
    // windows and transparent groups.
    static UiHit Hit(const Canvas& canvas, Vector2 canvasPoint,
                     const WindowVisibility* seen = nullptr);
};

}  // namespace engine
