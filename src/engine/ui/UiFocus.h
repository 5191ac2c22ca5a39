#pragma once
// The one button that keys and a controller act on: always one that a press reaches (UiScreen),
// moved to the nearest such button in a pressed direction, cycled in layout order (top to
// bottom, then left to right), pressed by confirm. The pointer hides its ring until a key or
// button is used again.
#include "engine/scene/Handle.h"

namespace engine {

class Button;
class UiScreen;

class UiFocus {
  public:
    enum class Direction { Left, Right, Up, Down };

    // Keeps the focus while a press still reaches it, else moves it to the first button in
    // layout order on the top-most canvas; null when nothing can be pressed.
    Button* Refresh(UiScreen& screen);
    void Move(UiScreen& screen, Direction direction);
    void Cycle(UiScreen& screen, bool backwards);
    // Clicks the focused button; false when there is none.
    bool Press(UiScreen& screen);

    Button* Focused() const { return _focused.Get(); }
    bool RingShown() const { return _ringShown; }
    void SetRingShown(bool shown) { _ringShown = shown; }

  private:
    Handle<Button> _focused;
    bool _ringShown = true;
};

}  // namespace engine
