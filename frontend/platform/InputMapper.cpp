/*
 * Turns each SDL keyboard or controller event into at most one result: a UI command, a fullscreen
 * toggle, a screenshot request, a captured key, or an empty result. Map sorts events by type. Key
 * events also keep a table of the keys that are down, which Held and KeySteer read through the
 * bindings, so steering is polled while commands come from events. The stick keeps its last
 * direction per axis, so that one push gives one step.
 */
#include "platform/InputMapper.h"

namespace frontend {
namespace {

using engine::Key;
using flow::UiCommand;
using services::KeyAction;
using Kind = InputMapper::Result::Kind;

// Past this share of full tilt the left stick steps a menu's focus once.
constexpr float StickStepTilt = 0.6f;

// Indexed by KeyAction.
constexpr std::array<UiCommand, services::KeyActionCount> ActionCommands = {
    UiCommand::Up,   UiCommand::Down,   UiCommand::Left,    UiCommand::Right, UiCommand::Pause,
    UiCommand::Bomb, UiCommand::Magnet, UiCommand::Confirm, UiCommand::Back};

InputMapper::Result CommandResult(UiCommand command) {
    InputMapper::Result result;
    result.kind = Kind::Command;
    result.command = command;
    return result;
}

InputMapper::Result KindResult(Kind kind) {
    // The other fields keep their defaults; only the kind matters for these results.
    InputMapper::Result result;
    result.kind = kind;
    return result;
}

// -1 for a button that is no UI command.
int ButtonCommand(Uint8 button) {
    // Buttons have fixed commands, unlike keys, which go through the bindings.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return static_cast<int>(UiCommand::Left);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return static_cast<int>(UiCommand::Right);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return static_cast<int>(UiCommand::Up);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return static_cast<int>(UiCommand::Down);
        case SDL_CONTROLLER_BUTTON_A:
            return static_cast<int>(UiCommand::Confirm);
        case SDL_CONTROLLER_BUTTON_B:
            return static_cast<int>(UiCommand::Back);
        case SDL_CONTROLLER_BUTTON_X:
            return static_cast<int>(UiCommand::Bomb);
        case SDL_CONTROLLER_BUTTON_Y:
            return static_cast<int>(UiCommand::Magnet);
        case SDL_CONTROLLER_BUTTON_START:
            return static_cast<int>(UiCommand::Pause);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return static_cast<int>(UiCommand::PreviousTab);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return static_cast<int>(UiCommand::NextTab);
        default:
            return -1;
    }
}

}  // namespace

Key InputMapper::KeyOf(SDL_Keycode key) {
    // Relies on consecutive values both in SDL and in Key: SDLK_c becomes Key::A + 2. SDL gives
    // the lower-case code even with Shift down, so no upper-case range is needed.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (key - SDLK_0));
    // F11 and F12 are left out and end as Key::None; KeyDown handles them by their SDL code.
    if (key >= SDLK_F1 && key <= SDLK_F10)
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_SPACE:
            return Key::Space;
        // Both Enter keys become one Key, so a binding to Return answers to either.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_INSERT:
            return Key::Insert;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_MINUS:
            return Key::Minus;
        case SDLK_EQUALS:
            return Key::Equals;
        case SDLK_LEFTBRACKET:
            return Key::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return Key::RightBracket;
        case SDLK_SEMICOLON:
            return Key::Semicolon;
        case SDLK_QUOTE:
            return Key::Apostrophe;
        case SDLK_COMMA:
            return Key::Comma;
        case SDLK_PERIOD:
            return Key::Period;
        case SDLK_SLASH:
            return Key::Slash;
        case SDLK_BACKSLASH:
            return Key::Backslash;
        case SDLK_BACKQUOTE:
            return Key::Grave;
        case SDLK_KP_0:
            return Key::Keypad0;
        case SDLK_KP_1:
            return Key::Keypad1;
        case SDLK_KP_2:
            return Key::Keypad2;
        case SDLK_KP_3:
            return Key::Keypad3;
        case SDLK_KP_4:
            return Key::Keypad4;
        case SDLK_KP_5:
            return Key::Keypad5;
        case SDLK_KP_6:
            return Key::Keypad6;
        case SDLK_KP_7:
            return Key::Keypad7;
        case SDLK_KP_8:
            return Key::Keypad8;
        case SDLK_KP_9:
            return Key::Keypad9;
        // Tab ends here too, so it cannot be captured for a binding and stays the focus key.
        default:
            return Key::None;
    }
}

void InputMapper::SetBindings(const services::KeyBindings& bindings) {
    // Keys are remembered as held by key, not by action, so new bindings apply at once to keys
    // that are already down.
    _bindings = bindings;
}

InputMapper::Result InputMapper::Map(const SDL_Event& e, bool capturing) {
    switch (e.type) {
        case SDL_KEYDOWN:
            return KeyDown(e.key, capturing);
        case SDL_KEYUP:
            // Runs whether or not a key is being captured, so a release is not lost. Key::None is
            // never recorded as held.
            if (const Key key = KeyOf(e.key.keysym.sym); key != Key::None)
                _held[static_cast<std::size_t>(key)] = false;
            return {};
        case SDL_CONTROLLERBUTTONDOWN:
            if (const int command = ButtonCommand(e.cbutton.button); command >= 0)
                return CommandResult(static_cast<UiCommand>(command));
            return {};
        case SDL_CONTROLLERAXISMOTION:
            return StickStep(e.caxis.axis, e.caxis.value);
        default:
            return {};
    }
}

InputMapper::Result InputMapper::KeyDown(const SDL_KeyboardEvent& e, bool capturing) {
    const SDL_Keycode sym = e.keysym.sym;
    const Key key = KeyOf(sym);
    // Recorded before any of the returns below, so a key counts as held even when it is captured
    // or triggers a shortcut.
    if (key != Key::None) _held[static_cast<std::size_t>(key)] = true;
    // Holding a key down gives one result, not a stream of them.
    if (e.repeat) return {};
    // Tested before the capture, so F11 and Alt+Return keep working during it, while Return alone
    // can be captured. The keypad's Enter does not toggle, since the raw SDL code is compared.
    if (sym == SDLK_F11 || (sym == SDLK_RETURN && (e.keysym.mod & KMOD_ALT)))
        return KindResult(Kind::ToggleFullscreen);
    if (sym == SDLK_F12) return KindResult(Kind::Screenshot);
    // During a capture a known key is handed back instead of running its command. Unknown keys
    // fall through, so Tab still moves the focus.
    if (capturing && key != Key::None) {
        Result result = KindResult(Kind::CapturedKey);
        result.key = key;
        return result;
    }
    if (sym == SDLK_TAB)
        return CommandResult((e.keysym.mod & KMOD_SHIFT) ? UiCommand::Previous : UiCommand::Next);
    // The action's number is the index into ActionCommands, so the order of that table must match
    // KeyAction or keys would send the wrong commands.
    if (const auto action = _bindings.ActionOf(key))
        return CommandResult(ActionCommands[static_cast<std::size_t>(*action)]);
    return {};
}

// The left stick steps the focus once each time it leaves the middle; in play it steers.
InputMapper::Result InputMapper::StickStep(Uint8 axis, Sint16 value) {
    // The right stick and the triggers give no commands.
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return {};
    const int i = axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
    const float tilt = static_cast<float>(value) / 32767.0f;
    // A value of 20000 is a tilt of 0.61 and counts as 1; 19000 is 0.58 and counts as the middle.
    const int direction = tilt > StickStepTilt ? 1 : tilt < -StickStepTilt ? -1 : 0;
    // The axis reports many small changes during one push; only a change of direction passes. A
    // flip straight from one side to the other passes too.
    if (direction == _stickDirection[i]) return {};
    // Stored before the return for the middle, since coming back there is what allows the next
    // step in the same direction.
    _stickDirection[i] = direction;
    if (direction == 0) return {};
    // SDL's y axis grows downwards.
    if (i == 0) return CommandResult(direction > 0 ? UiCommand::Right : UiCommand::Left);
    return CommandResult(direction > 0 ? UiCommand::Down : UiCommand::Up);
}

bool InputMapper::Held(KeyAction action) const {
    // Any one of the action's keys is enough. Key::None entries are passed over, as they stand for
    // no key.
    for (Key key : _bindings.KeysOf(action))
        if (key != Key::None && _held[static_cast<std::size_t>(key)]) return true;
    return false;
}

engine::Vector2 InputMapper::KeySteer() const {
    float x = 0.0f, y = 0.0f;
    // Opposite keys cancel out to 0. Up is positive here, unlike the stick's raw y axis. Two keys
    // at once give (1, 1), about 1.41 long, as the vector is not normalized.
    if (Held(KeyAction::Left)) x -= 1.0f;
    if (Held(KeyAction::Right)) x += 1.0f;
    if (Held(KeyAction::Up)) y += 1.0f;
    if (Held(KeyAction::Down)) y -= 1.0f;
    return {x, y};
}

void InputMapper::ReleaseKeys() {
    // A key that is physically still down counts again from its next key-down event; a repeat is
    // enough, because KeyDown records it before dropping repeats.
    _held.fill(false);
}

}  // namespace frontend
