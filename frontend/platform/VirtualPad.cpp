/*
 * Plays a scripted controller into SDL: Start attaches and opens a virtual device, then each Frame
 * call applies the script events due at the current frame number and moves that number on. Frame
 * must run once per game frame, since the script's timing is counted in calls.
 */
#include "platform/VirtualPad.h"

#include <cmath>

namespace frontend {
namespace {

// Frame passes the script's button numbers to SDL unchanged, so both enumerations must agree.
static_assert(static_cast<int>(PadScript::Button::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT &&
                  static_cast<int>(PadScript::Button::A) == SDL_CONTROLLER_BUTTON_A &&
                  static_cast<int>(PadScript::Button::Start) == SDL_CONTROLLER_BUTTON_START,
              "the script's buttons are SDL's");

// Expects a tilt from -1 to 1; 0.5 becomes 16384.
Sint16 AxisValue(float tilt) {
    return static_cast<Sint16>(std::lround(tilt * 32767.0f));
}

}  // namespace

VirtualPad::~VirtualPad() {
    if (_joystick) SDL_JoystickClose(_joystick);
    if (_deviceIndex >= 0) SDL_JoystickDetachVirtual(_deviceIndex);
}

bool VirtualPad::Start(PadScript script, std::string& error) {
    // The window may not hold the focus under a bare X server; the pad's events count anyway.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = static_cast<Uint16>(PadScript::Button::Count);
    // One set bit per button: 4 buttons would give 16 - 1, binary 1111.
    desc.button_mask = (1u << desc.nbuttons) - 1u;
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1u;
    desc.name = "Grovewarden virtual pad";
    _deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (_deviceIndex < 0) {
        error = std::string("--virtual-pad: cannot attach a virtual controller: ") + SDL_GetError();
        return false;
    }
    _joystick = SDL_JoystickOpen(_deviceIndex);
    if (!_joystick) {
        error = std::string("--virtual-pad: cannot open the virtual controller: ") + SDL_GetError();
        // The index stays set, so the destructor still detaches the device.
        return false;
    }
    _script = std::move(script);
    _frame = 0;
    return true;
}

void VirtualPad::Frame() {
    if (!_joystick) return;
    using Kind = PadScript::Event::Kind;
    // Takes all events due this frame, so a press and a stick move can coincide.
    while (const PadScript::Event* e = _script.Next(_frame)) {
        if (e->kind == Kind::Stick) {
            SDL_JoystickSetVirtualAxis(_joystick, SDL_CONTROLLER_AXIS_LEFTX, AxisValue(e->x));
            // SDL's y grows downwards; the script's grows up, as the game's stick does.
            SDL_JoystickSetVirtualAxis(_joystick, SDL_CONTROLLER_AXIS_LEFTY, AxisValue(-e->y));
        } else {
            SDL_JoystickSetVirtualButton(_joystick, static_cast<int>(e->button),
                                         e->kind == Kind::Press ? 1 : 0);
        }
    }
    ++_frame;
}

}  // namespace frontend
