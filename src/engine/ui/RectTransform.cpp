/*
 * Turns anchors, pivot, offset and size delta into a rect. ComputeRect does the arithmetic for a
 * given parent rect; GetRect finds that parent through ParentRect, which calls GetRect in turn
 * until a Canvas or the top of the tree ends the recursion. Nothing is cached, so each call sees
 * the current values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

namespace engine {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    const Vector2 parentMin = parentRect.Min();
    const Vector2 parentSize = parentRect.Size();
    const Vector2 anchorLow = parentMin + Vector2::Scale(parentSize, _anchorMin);
    const Vector2 anchorHigh = parentMin + Vector2::Scale(parentSize, _anchorMax);
    const Vector2 size = anchorHigh - anchorLow + _sizeDelta;
    const Vector2 reference{Lerp(anchorLow.x, anchorHigh.x, _pivot.x),
                            Lerp(anchorLow.y, anchorHigh.y, _pivot.y)};
    // Example on one axis: parent 0 to 200, anchors 0 and 1, size delta -20, pivot 0.5. The size
    // is 180, the reference 100, and the low edge 100 - 90 = 10.
    const Vector2 min = reference + _anchoredPosition - Vector2::Scale(size, _pivot);
    return {min.x, min.y, size.x, size.y};
}

Rect RectTransform::GetRect() const {
    // A Canvas on the same object takes precedence, so the anchors and size set here are ignored.
    if (const Canvas* canvas = GetComponent<Canvas>()) return canvas->GetRect();
    return ComputeRect(ParentRect());
}

Rect RectTransform::ParentRect() const {
    for (Transform* p = GetTransform().Parent(); p; p = p->Parent()) {
        GameObject& object = p->GetGameObject();
        if (const Canvas* canvas = object.GetComponent<Canvas>()) return canvas->GetRect();
        if (const RectTransform* rect = object.GetComponent<RectTransform>())
            return rect->GetRect();
    }
    return {};
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    // Solves ComputeRect's size formula for the delta: size 300 in a parent 200 wide with anchors
    // 0 and 1 stores 100. A later change of the parent's size changes the result again unless the
    // anchors are equal.
    const Vector2 parentSize = ParentRect().Size();
    if (axis == RectAxis::Horizontal) {
        _sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    } else {
        _sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    }
}

}  // namespace engine
