/*
 * Keeps two sets of rect values for one UI element and writes one of them to its RectTransform on
 * request. Add takes the tall set from the rect as it stands, so the element must be fully placed
 * before Add or Move is called. Arrange then swaps the sets and remembers which one it wrote last.
 */
#include "ui/WideLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace battle {

WideLayout::Placement WideLayout::Of(const engine::RectTransform& rect) {
    return {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition(),
            rect.SizeDelta()};
}

WideLayout& WideLayout::Add(engine::GameObject& object, const Placement& wide) {
    auto& layout = object.AddComponent<WideLayout>();
    layout._tall = Of(*object.GetComponent<engine::RectTransform>());
    layout._wide = wide;
    // Counts tall as already applied, so a first Arrange for a tall window leaves the rect
    // untouched.
    layout._arranged = 1;
    return layout;
}

WideLayout& WideLayout::Move(engine::GameObject& object, engine::Vector2 offset,
                             engine::Vector2 size) {
    Placement wide = Of(*object.GetComponent<engine::RectTransform>());
    wide.position = wide.position + offset;
    wide.size = size;
    return Add(object, wide);
}

WideLayout& WideLayout::Move(engine::GameObject& object, engine::Vector2 offset) {
    return Move(object, offset, object.GetComponent<engine::RectTransform>()->SizeDelta());
}

void WideLayout::Arrange(engine::RectTransform& rect, bool wide) {
    const int shape = wide ? 2 : 1;
    if (_arranged == shape) return;
    _arranged = shape;
    const Placement& p = wide ? _wide : _tall;
    rect.SetAnchors(p.anchorMin, p.anchorMax);
    rect.SetPivot(p.pivot);
    rect.SetAnchoredPosition(p.position);
    rect.SetSizeDelta(p.size);
}

}  // namespace battle
