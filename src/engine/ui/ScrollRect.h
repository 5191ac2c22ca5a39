#pragma once
// A scroll list: moves its content rect inside its own rect (the viewport), never past the
// content's ends. Normalized position per axis: 0 shows the left / bottom end, 1 the right /
// top end. Content shorter than the viewport stays at the top (vertical) or left
// (horizontal). Only the enabled axes ever move. A copy made by Instantiate starts with no
// listeners.
#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

class ScrollRect final : public ClonableComponent<ScrollRect> {
  public:
    ScrollRect() { SetReceivesFrameCallbacks(false); }
    ScrollRect(const ScrollRect& other);

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    bool IsHorizontal() const { return _horizontal; }
    void SetHorizontal(bool enabled) { _horizontal = enabled; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool enabled) { _vertical = enabled; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);

    // A drag: moves the content by `delta` canvas units on the enabled axes, clamped.
    void ScrollBy(Vector2 delta);

    // Raised with the normalized position whenever the content moves.
    Event<Vector2> OnValueChanged;

  protected:
    void RemapReferences(const CloneMap& map) override;

  private:
    struct Frame {
        Rect view;
        Rect content;
    };
    bool GetFrame(Frame& out) const;
    // Moves the content so its lower-left corner is at `min` (canvas units), clamped; the
    // disabled axes stay where they are.
    void MoveContentTo(const Frame& frame, Vector2 min);

    Handle<RectTransform> _content;
    bool _horizontal = false;
    bool _vertical = true;
};

}  // namespace engine
