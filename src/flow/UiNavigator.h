#pragma once
// Carries out a UiCommand on what is on screen, the same for keys, a controller, the window
// and the tests: focus moves and presses through the one focus model (UiFocus), Bomb and
// Magnet press the battle's two action buttons while a press reaches them, Back presses the
// top-most reachable close, back or continue button (or the battle tutorial card's), else
// pauses a running battle, else returns from a lobby screen to the camp; the shoulders step
// through the lobby's bottom menu. In play, where the same keys steer the hero, focus moves
// wait.
#include "flow/UiCommand.h"

namespace engine {
class Button;
class Scene;
class UiFocus;
class UiScreen;
}  // namespace engine

namespace meta_screens {
class MainButtonsAbovePanel;
}

namespace flow {

class UiNavigator {
  public:
    // `screen` must have collected this frame's canvases. True when the command reached
    // something (a press, a focus move, a pause).
    static bool Apply(engine::UiScreen& screen, engine::UiFocus& focus, const engine::Scene& scene,
                      UiCommand command);

    // The button Back presses now; null when Back would do nothing.
    static engine::Button* BackButton(engine::UiScreen& screen, const engine::Scene& scene);
    // The lobby's bottom menu while a press reaches it; null elsewhere.
    static meta_screens::MainButtonsAbovePanel* BottomMenu(engine::UiScreen& screen);

  private:
    static bool StepTab(engine::UiScreen& screen, engine::UiFocus& focus, int step);
};

}  // namespace flow
