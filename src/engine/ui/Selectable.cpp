/*
 * Gates pointer events by the element's own flags and the CanvasGroups above it, and keeps the
 * pressed and hovered state behind the drawn look. An accepted press sets _pressed, which drags
 * then require; each event checks CanBeClicked afresh, so a group locked in mid-drag stops further
 * drags.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractableInHierarchy() const {
    return _interactable && IsActiveAndEnabled() &&
           CanvasGroup::Resolve(GetGameObject()).interactable;
}

bool Selectable::CanBeClicked() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    const CanvasGroupState groups = CanvasGroup::Resolve(GetGameObject());
    return groups.interactable && groups.blocksRaycasts;
}

SelectionState Selectable::GetSelectionState() const {
    // Tested first, so a press or hover still recorded does not show on a locked element.
    if (!IsInteractableInHierarchy()) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(Vector2 canvasPoint) {
    if (!CanBeClicked()) return;
    _pressed = true;
    Pressed(canvasPoint);
}

void Selectable::OnPointerDrag(Vector2 canvasPoint) {
    if (_pressed && CanBeClicked()) Dragged(canvasPoint);
}

void Selectable::OnPointerUp(Vector2 /*canvasPoint*/) {
    // Cleared without any check, so an element locked while held does not stay pressed.
    _pressed = false;
}

void Selectable::OnPointerClick(Vector2 canvasPoint) {
    if (CanBeClicked()) Clicked(canvasPoint);
}

void Selectable::OnDisable() {
    _hovered = false;
    _pressed = false;
}

}  // namespace engine
