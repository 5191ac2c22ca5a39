/*
 * Combines group settings along the hierarchy in two directions. Apply adds one group to a state
 * carried down from the parent, while Resolve climbs from an object and gathers the same product
 * and logical ands. Apply does not look at IsEnabled, so a downward walk has to skip disabled
 * groups itself.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

CanvasGroupState CanvasGroup::Apply(const CanvasGroupState& parent) const {
    const CanvasGroupState base = _ignoreParentGroups ? CanvasGroupState{} : parent;
    return {base.alpha * _alpha, base.interactable && _interactable,
            base.blocksRaycasts && _blocksRaycasts};
}

CanvasGroupState CanvasGroup::Resolve(const GameObject& object) {
    CanvasGroupState state;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
        if (!group || !group->IsEnabled()) continue;
        state.alpha *= group->_alpha;
        state.interactable = state.interactable && group->_interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->_blocksRaycasts;
        // Breaks only after this group's own values are counted; a disabled group never gets here,
        // so its ignore flag has no effect.
        if (group->_ignoreParentGroups) break;
    }
    return state;
}

}  // namespace engine
