#pragma once
// The one selectable (button, toggle, slider, text field) that keys and a controller act on:
// always one that a press reaches (UiScreen), moved to the nearest such selectable in a
// pressed direction, cycled in layout order (top to bottom, then left to right), pressed by
// confirm. Left and right change a focused horizontal slider instead of leaving it. The
// pointer hides the ring until a key or button is used again.
#include "engine/scene/Handle.h"

namespace engine {

class Selectable;
class UiScreen;

class UiFocus {
  public:
    enum class Direction { Left, Right, Up, Down };

    // Keeps the focus while a press still reaches it, else moves it to the first selectable
    // in layout order on the top-most canvas; null when nothing can be pressed.
    Selectable* Refresh(UiScreen& screen);
    void Move(UiScreen& screen, Direction direction);
    void Cycle(UiScreen& screen, bool backwards);
    // Presses the focused selectable as a click would (a slider takes no press); false when
    // there is none.
    bool Press(UiScreen& screen);
    // Puts the focus on `selectable` when a press reaches it; false otherwise.
    bool FocusOn(UiScreen& screen, const Selectable* selectable);

    Selectable* Focused() const { return _focused.Get(); }
    bool RingShown() const { return _ringShown; }
    void SetRingShown(bool shown) { _ringShown = shown; }

  private:
    Handle<Selectable> _focused;
    bool _ringShown = true;
};

}  // namespace engine
