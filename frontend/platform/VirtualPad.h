#pragma once
// A game controller that exists only in SDL (SDL_JoystickAttachVirtualEx), played from a
// PadScript: SDL reports it as a plugged-in controller and turns its buttons and stick into
// the same events a real one sends, so the window's whole controller path runs without a
// device. For tests under Xvfb (--virtual-pad).
#include <SDL.h>

#include <string>

#include "model/PadScript.h"

namespace frontend {

class VirtualPad {
  public:
    VirtualPad() = default;
    ~VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // Attaches the controller (SDL's game-controller system must be up); false with SDL's
    // reason when it cannot.
    bool Start(PadScript script, std::string& error);
    // Sets this frame's buttons and stick; SDL sends the events as it next pumps them.
    void Frame();
    bool Done() const { return _script.Done(_frame); }

  private:
    PadScript _script;
    SDL_Joystick* _joystick = nullptr;
    int _deviceIndex = -1;
    int _frame = 0;
};

}  // namespace frontend
