#pragma once
// Base of the UI elements a pointer can act on. Holds the interactable flag and the
// hover/press state the frontend reports, and tells the renderer which look to draw.
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component {
  public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // Running (active and enabled), interactable itself and in every CanvasGroup above.
    bool IsInteractableInHierarchy() const;
    // What a pointer can reach: interactable in hierarchy, and no CanvasGroup above lets
    // pointer hits pass through. Clicks driven from code obey the same rule.
    bool CanBeClicked() const;
    // Disabled whenever not interactable in hierarchy; otherwise pressed, hovered or normal.
    SelectionState GetSelectionState() const;

    // Pointer events from the frontend, at canvas points (see UiRaycaster).
    void OnPointerEnter() { _hovered = true; }
    void OnPointerExit() { _hovered = false; }
    void OnPointerDown(Vector2 canvasPoint);
    void OnPointerDrag(Vector2 canvasPoint);
    void OnPointerUp(Vector2 canvasPoint);
    // A press and release over the element.
    void OnPointerClick(Vector2 canvasPoint);

  protected:
    Selectable() { SetReceivesFrameCallbacks(false); }
    // Hover and press belong to a live pointer and are not copied.
    Selectable(const Selectable& other) : Component(other), _interactable(other._interactable) {}

    void OnDisable() override;

    // Called only when CanBeClicked().
    virtual void Pressed(Vector2 /*canvasPoint*/) {}
    virtual void Dragged(Vector2 /*canvasPoint*/) {}
    virtual void Clicked(Vector2 canvasPoint) = 0;

    bool IsPointerPressed() const { return _pressed; }

  private:
    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

}  // namespace engine
