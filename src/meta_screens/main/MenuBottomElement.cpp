/*
 * Switches a menu button between highlighted and plain, and between its icon and its lock. The two
 * are independent, so locking a button leaves its highlight as it was.
 */
#include "meta_screens/main/MenuBottomElement.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace meta_screens {

// Any widget may be null; each is checked where it is used.
void MenuBottomElement::SetWidgets(engine::Animator* animator, engine::GameObject* icon,
                                   engine::GameObject* lockIcon, engine::GameObject* highlight) {
    _animator = engine::Handle<engine::Animator>(animator);
    _icon = engine::Handle<engine::GameObject>(icon);
    _lockIcon = engine::Handle<engine::GameObject>(lockIcon);
    _highlight = engine::Handle<engine::GameObject>(highlight);
}

void MenuBottomElement::Show() {
    SetHighlight(true);
}

void MenuBottomElement::Hide() {
    SetHighlight(false);
}

void MenuBottomElement::SetHighlight(bool shown) {
    // Set before the animator check, so the mark still works on a button without an animator.
    if (engine::GameObject* highlight = _highlight.Get()) highlight->SetActive(shown);
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    // The two booleans are always written as opposites, so the animator never sees both set.
    animator->SetBool("Show", shown);
    animator->SetBool("Hide", !shown);
}

bool MenuBottomElement::IsHighlighted() const {
    const engine::Animator* animator = _animator.Get();
    return animator && animator->GetBool("Show");
}

void MenuBottomElement::ShowLock(bool locked) {
    if (engine::GameObject* icon = _icon.Get()) icon->SetActive(!locked);
    if (engine::GameObject* lockIcon = _lockIcon.Get()) lockIcon->SetActive(locked);
}

}  // namespace meta_screens
