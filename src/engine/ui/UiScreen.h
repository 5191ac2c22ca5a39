#pragma once
// What a pointer reaches on the scene's canvases, through one hit test: the canvases in draw
// order, each window as the window draws it (WindowVisibility), and the buttons that a press
// at their centre reaches. The window feeds it each frame as it draws; a headless run sweeps
// it instead. Scratch lists are kept, so a frame allocates nothing once warm.
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/WindowVisibility.h"

namespace engine {

class Button;
class Canvas;
class Selectable;
class GameObject;
class Scene;

class UiScreen {
  public:
    // A button, toggle, slider or text field that a press at its centre reaches.
    struct Reach {
        Selectable* selectable = nullptr;
        Button* button = nullptr;  // the selectable when it is a button
        const Canvas* canvas = nullptr;
        Vector2 screenPoint;  // the centre, in the canvases' screen units
        Rect screenRect;      // the drawn rect, same units
    };

    // Takes the active canvases in draw order; call once a frame before the queries.
    void Collect(const Scene& scene);
    // The headless frame: reads every window's triggers as drawing them would.
    void Sweep(double realTime, const std::function<bool(const GameObject&)>& isWindow);
    WindowVisibility& Visibility() { return _visibility; }
    const WindowVisibility& Visibility() const { return _visibility; }
    const std::vector<Canvas*>& Canvases() const { return _canvases; }

    // The top-most hit at a screen point (y up, the canvases' screen units); the canvas hit
    // goes to `canvas` when asked.
    UiHit Hit(Vector2 screenPoint, const Canvas** canvas = nullptr) const;
    // Clickable selectables that a press at their centre reaches, bottom to top.
    const std::vector<Reach>& Reachable();
    // The top-most of those: what a confirm key presses; null when none.
    Button* TopButton();

    // The active, clickable button whose object name holds "pause", as the pause key finds it;
    // null without a battle HUD.
    static Button* PauseButton(const Scene& scene);

  private:
    void CollectSelectables(GameObject& object, const Rect& parentRect, const Canvas& canvas);

    WindowVisibility _visibility;
    std::vector<Canvas*> _canvases;
    std::vector<Reach> _candidates;
    std::vector<Reach> _reachable;
};

}  // namespace engine
