#pragma once
// Layout of a UI element inside its parent's rect, kept beside the object's Transform. The
// rect it yields is in canvas units (lower-left origin, y up); Transform scale and rotation
// are left to the renderer and do not change the rect or hit tests.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public ClonableComponent<RectTransform> {
  public:
    RectTransform() { SetReceivesFrameCallbacks(false); }

    // Anchors are fractions of the parent rect (0..1); equal anchors pin a point, apart they
    // stretch. The pivot is a fraction of this rect.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    void SetAnchors(Vector2 min, Vector2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }
    // Offset of the pivot from the anchor reference point (canvas units).
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    // Size minus the anchored span of the parent; the plain size when anchors are equal.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
    // Sets the size along one axis whatever the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rect given the parent's rect; O(1), for walks that carry the parent rect down.
    Rect ComputeRect(const Rect& parentRect) const;
    // The rect in canvas units; walks up the parents (O(depth)).
    Rect GetRect() const;
    // The rect this element is laid out in: the canvas, the nearest RectTransform above, or
    // an empty rect at the origin when neither exists.
    Rect ParentRect() const;

  private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
};

}  // namespace engine
