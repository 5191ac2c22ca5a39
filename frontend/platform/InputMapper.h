#pragma once
// What an SDL keyboard or game-controller event asks of the game, apart from the pointer: the
// keys go through the player's bindings (services::KeyBindings) to UI commands, Tab and
// Shift+Tab cycle, F11 / Alt+Enter and F12 are the window's; the controller's buttons and its
// left stick's steps are fixed. It also keeps which bound movement keys are held, for steering.
// No SDL calls, so a test feeds it made-up events.
#include <SDL.h>

#include <array>
#include <cstddef>

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"
#include "flow/UiCommand.h"
#include "services/settings/KeyBindings.h"

namespace frontend {

class InputMapper {
  public:
    struct Result {
        enum class Kind { None, Command, ToggleFullscreen, Screenshot, CapturedKey };
        Kind kind = Kind::None;
        flow::UiCommand command = flow::UiCommand::Up;
        engine::Key key = engine::Key::None;  // with CapturedKey
    };

    void SetBindings(const services::KeyBindings& bindings);
    const services::KeyBindings& Bindings() const { return _bindings; }

    // `capturing`: a key is awaited for rebinding, so the next bindable key comes back as
    // CapturedKey instead of its command. Key repeats ask nothing.
    Result Map(const SDL_Event& event, bool capturing);
    // The bound movement keys held now, as a stick reading (x right, y up; -1, 0 or 1 each).
    engine::Vector2 KeySteer() const;
    // Forgets the held keys: the window lost focus and will not see them go up.
    void ReleaseKeys();

    // The bindable key of an SDL key; None for the rest (Tab, F11, F12...). The keypad's
    // Enter is Return.
    static engine::Key KeyOf(SDL_Keycode key);

  private:
    Result KeyDown(const SDL_KeyboardEvent& key, bool capturing);
    Result StickStep(Uint8 axis, Sint16 value);
    bool Held(services::KeyAction action) const;

    services::KeyBindings _bindings;
    std::array<bool, static_cast<std::size_t>(engine::Key::Count)> _held{};
    int _stickDirection[2] = {0, 0};  // -1, 0, 1 on the left stick's x and y, for menu steps
};

}  // namespace frontend
