#pragma once
// Whether each animated window is on screen, read from its animator's "Show" and "Hide"
// triggers the way the window draws them: shown from the show on (fading in), gone once the
// hide has faded out. The window's renderer and the pointer's hit test read the same record,
// so a press reaches only what is drawn; a headless run sweeps it once a frame instead.
#include <functional>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace engine {

class Canvas;
class GameObject;

class WindowVisibility {
  public:
    static constexpr float ShowSeconds = 0.25f;
    static constexpr float HideSeconds = 0.25f;

    struct Look {
        bool drawn = true;
        float alpha = 1.0f;
        float scale = 1.0f;
    };

    // Consumes the object's triggers at `time` (real seconds). `isWindow`: an object that
    // stays hidden until its first show; any other object with a "Hide" trigger starts shown.
    Look Read(GameObject& object, bool isWindow, double time);
    // What the last read said; an object never read is drawn as it is.
    Look LastLook(const GameObject& object) const;
    // Seconds since the object was shown; -1 while hidden.
    double ShownSeconds(const GameObject& object, double time) const;

    // Reads every active object of the canvas in draw order, as a frame of the window does
    // (nothing below a transparent group is drawn, so nothing there is read).
    void Sweep(Canvas& canvas, double time, const std::function<bool(const GameObject&)>& isWindow);

  private:
    struct State {
        bool shown = false;
        double changedAt = -100.0;
        Look look;
    };
    void SweepNode(GameObject& object, float alpha, double time,
                   const std::function<bool(const GameObject&)>& isWindow);

    std::unordered_map<InstanceId, State> _states;
};

}  // namespace engine
