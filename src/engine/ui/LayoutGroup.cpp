/*
 * Places children one after another along an axis with a running cursor, then optionally sizes its
 * own rect to the final cursor plus the end padding. Without a RectTransform on its own object it
 * does nothing.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Rebuild() {
    RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const Rect area = own->GetRect();
    const bool vertical = _axis == LayoutAxis::Vertical;
    float cursor = vertical ? _padding.top : _padding.left;
    int placed = 0;
    for (Transform* child : GetTransform().Children()) {
        if (!child->GetGameObject().ActiveSelf()) continue;
        RectTransform* item = child->GetGameObject().GetComponent<RectTransform>();
        if (!item) continue;
        // Read the size before changing the anchors: a stretched child's size depends on them.
        const Vector2 size = item->ComputeRect(area).Size();
        // Spacing goes only between items. With top and bottom padding 10, spacing 5 and heights
        // 20 and 30, the items sit at -10 and -35 and the fitted height is 75.
        if (placed++ > 0) cursor += _spacing;
        item->SetAnchors({0, 1}, {0, 1});
        item->SetPivot({0, 1});
        item->SetSizeDelta(size);
        if (vertical) {
            item->SetAnchoredPosition({_padding.left, -cursor});
            cursor += size.y;
        } else {
            item->SetAnchoredPosition({cursor, -_padding.top});
            cursor += size.x;
        }
    }
    if (!_fitContent) return;
    if (vertical) {
        own->SetSizeWithCurrentAnchors(RectAxis::Vertical, cursor + _padding.bottom);
    } else {
        own->SetSizeWithCurrentAnchors(RectAxis::Horizontal, cursor + _padding.right);
    }
}

}  // namespace engine
