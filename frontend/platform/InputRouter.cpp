/*
 * Routes each SDL event to whoever owns it: the pointer goes to a UI element, a scrolled list or
 * the floating stick, while keys and controller input pass through the mapper to become commands
 * and flags. Begin must first supply the canvas and renderer used to place and hit-test points.
 * Process then takes the events one by one, UpdateStick turns what they left behind into one
 * steering input, and TakeActions hands over and clears the collected actions. A press keeps its
 * owner until release, whatever the pointer crosses meanwhile.
 */
#include "platform/InputRouter.h"

#include <cmath>
#include <string>

#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiScreen.h"
#include "services/settings/ControlsController.h"
#include "services/settings/SettingsManager.h"
#include "ui/UiRenderer.h"

namespace frontend {
namespace {

// Measured on the length of the tilt, not per axis: x and y of 0.15 each give about 0.21 and count
// as rest.
constexpr float ControllerDeadZone = 0.22f;

using flow::UiCommand;

}  // namespace

InputRouter::InputRouter() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputRouter::~InputRouter() {
    if (_controller) SDL_GameControllerClose(_controller);
}

engine::Button* InputRouter::FindPauseButton(const engine::Scene& scene) {
    return engine::UiScreen::PauseButton(scene);
}

// Both objects are kept by pointer and used by later events, so they must stay alive until the
// next Begin replaces them.
void InputRouter::Begin(engine::Canvas* canvas, const UiRenderer& ui, float windowHeight,
                        float originX) {
    _canvas = canvas;
    _ui = &ui;
    _windowHeight = windowHeight;
    _originX = originX;
}

// SDL counts y down from the window's top, the canvas up from its bottom: in a window 960 high, y
// 100 becomes 860. Without a canvas the flipped point comes back unscaled.
engine::Vector2 InputRouter::ToCanvas(int x, int y) const {
    const engine::Vector2 screen{static_cast<float>(x) - _originX,
                                 _windowHeight - static_cast<float>(y)};
    return _canvas ? _canvas->ScreenToCanvasPoint(screen) : screen;
}

// Takes raw window points, because the renderer shifts and flips them itself; passing a ToCanvas
// result here would convert twice.
engine::UiHit InputRouter::HitAt(int x, int y) const {
    return _ui ? _ui->HitTest(ImVec2(static_cast<float>(x), static_cast<float>(y)))
               : engine::UiHit{};
}

void InputRouter::Hover(const engine::Selectable* now) {
    engine::Selectable* before = _hovered.Get();
    if (before == now) return;
    if (before) before->OnPointerExit();
    _hovered = const_cast<engine::Selectable*>(now);
    if (auto* h = _hovered.Get()) h->OnPointerEnter();
}

void InputRouter::Command(flow::UiCommand command) {
    if (_actions.commandCount < Actions::MaxCommands)
        _actions.commands[static_cast<std::size_t>(_actions.commandCount++)] = command;
}

void InputRouter::TypeInto(engine::InputField* field) {
    if (engine::InputField* before = Typing(); before && before != field)
        before->DeactivateInputField();
    _typing = field;
}

engine::InputField* InputRouter::Typing() const {
    engine::InputField* field = _typing.Get();
    // A field that lost its focus by other means counts as no field, so _typing needs no clearing
    // at those places.
    return field && field->IsFocused() ? field : nullptr;
}

// Editing keys while a field is focused; true when the key was the field's (P and Esc then
// edit or end the text instead of pausing).
bool InputRouter::TypeKey(SDL_Keycode key) {
    engine::InputField* field = Typing();
    if (!field) return false;
    if (key == SDLK_BACKSPACE) {
        field->Backspace();
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) {
        field->DeactivateInputField();
    }
    // Other keys are swallowed too: their characters arrive separately as SDL_TEXTINPUT, and a
    // letter bound to a command must not run it while typing.
    return true;
}

void InputRouter::PointerDown(int x, int y) {
    const engine::UiHit hit = HitAt(x, y);
    const engine::Vector2 point = ToCanvas(x, y);
    if (hit) {
        if (hit.selectable && hit.selectable->CanBeClicked()) {
            _pressed = hit.selectable;
            hit.selectable->OnPointerDown(point);
        } else if (hit.scrollRect) {
            _dragScroll = hit.scrollRect;
        }
        return;  // a graphic swallows the press even when nothing handles it
    }
    // The press is only noted here; UpdateStick passes it on, as it is the one that receives the
    // joystick.
    _stickPointer = true;
    _stickDown = true;
    _stickPoint = point;
}

void InputRouter::PointerMove(int x, int y, int dx, int dy) {
    const engine::Vector2 point = ToCanvas(x, y);
    if (auto* pressed = _pressed.Get()) {
        pressed->OnPointerDrag(point);
    } else if (auto* scroll = _dragScroll.Get()) {
        // Motion comes in window points and is divided into canvas units: at a scale of 0.5, ten
        // points scroll by twenty.
        const float s = _canvas ? _canvas->ScaleFactor() : 1.0f;
        scroll->ScrollBy({static_cast<float>(dx) / s, -static_cast<float>(dy) / s});
    } else if (_stickPointer) {
        _stickPoint = point;
        _stickMoved = true;
    }
    if (!_stickPointer) {
        const engine::UiHit hit = HitAt(x, y);
        Hover(hit && hit.selectable && hit.selectable->CanBeClicked() ? hit.selectable : nullptr);
    }
}

void InputRouter::PointerUp(int x, int y) {
    const engine::Vector2 point = ToCanvas(x, y);
    if (auto* pressed = _pressed.Get()) {
        pressed->OnPointerUp(point);
        const engine::UiHit hit = HitAt(x, y);
        // Only a release over the element that took the press is a click; sliding off it first
        // cancels.
        if (hit && hit.selectable == pressed) {
            pressed->OnPointerClick(point);
            // A click on a text field starts typing into it; a click elsewhere ends that.
            auto* field = dynamic_cast<engine::InputField*>(pressed);
            if (engine::InputField* before = Typing(); before && before != field)
                before->DeactivateInputField();
            _typing = field;
        }
    }
    _pressed = nullptr;
    _dragScroll = nullptr;
    if (_stickPointer) {
        _stickPointer = false;
        if (_stick) _stick->OnPointerUp();
        // When press and release come before the next UpdateStick, the pending press is dropped,
        // so the stick is not started after its release.
        _stickDown = false;
    }
}

void InputRouter::Process(const SDL_Event& e, bool panelWantsMouse, bool panelWantsKeyboard) {
    switch (e.type) {
        case SDL_QUIT:
            _actions.quit = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                _actions.focusLost = true;
                _mapper.ReleaseKeys();
                Command(UiCommand::Pause);
                // The real button release may go to another window, so any press or stick drag
                // ends here, at a point outside this one.
                PointerUp(-1, -1);
            }
            break;
        case SDL_TEXTINPUT:
            if (engine::InputField* field = Typing(); field && !panelWantsKeyboard)
                field->AppendText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (panelWantsKeyboard || TypeKey(e.key.keysym.sym)) break;
            Map(e);
            break;
        // Key releases skip the panel and typing checks, or a key held when either took over would
        // go on steering.
        case SDL_KEYUP:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERAXISMOTION:
            Map(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (!panelWantsMouse && e.button.button == SDL_BUTTON_LEFT)
                PointerDown(e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            _actions.pointerMoved = true;
            if (!panelWantsMouse || _pressed.Get() || _stickPointer)
                PointerMove(e.motion.x, e.motion.y, e.motion.xrel, e.motion.yrel);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) PointerUp(e.button.x, e.button.y);
            break;
        case SDL_MOUSEWHEEL:
            if (!panelWantsMouse) {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const engine::UiHit hit = HitAt(x, y);
                if (hit && hit.scrollRect)
                    hit.scrollRect->ScrollBy({0.0f, -static_cast<float>(e.wheel.y) * 80.0f});
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // SDL gives a device index when a controller arrives but an instance id when it
            // leaves, hence the different comparison below. While one is open, others are ignored.
            if (!_controller) _controller = SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (_controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_controller)) ==
                                   e.cdevice.which) {
                SDL_GameControllerClose(_controller);
                _controller = nullptr;
            }
            break;
        default:
            break;
    }
}

void InputRouter::UpdateStick(engine::Joystick* stick, bool botSteers) {
    _stick = stick;
    if (!stick) return;
    if (_stickPointer) {
        if (_stickDown) {
            // Moves that came in the same frame are already in _stickPoint, so the press lands at
            // the latest point and needs no drag call.
            stick->OnPointerDown(_stickPoint);
            _stickDown = false;
        } else if (_stickMoved) {
            stick->OnPointerDrag(_stickPoint);
        }
        _stickMoved = false;
        return;
    }
    if (_controller) {
        const float x =
            SDL_GameControllerGetAxis(_controller, SDL_CONTROLLER_AXIS_LEFTX) / 32767.0f;
        const float y =
            -SDL_GameControllerGetAxis(_controller, SDL_CONTROLLER_AXIS_LEFTY) / 32767.0f;
        if (std::sqrt(x * x + y * y) > ControllerDeadZone) {
            stick->SetInput(x, y);
            return;
        }
    }
    const engine::Vector2 keys = _mapper.KeySteer();
    // With no key held, a zero input recentres the stick, but not while a bot steers, whose own
    // input it would overwrite.
    if (keys.x != 0.0f || keys.y != 0.0f || !botSteers) stick->SetInput(keys.x, keys.y);
}

void InputRouter::Connect(const services::SettingsManager* settings,
                          services::ControlsController* controls) {
    _settings = settings;
    _controls = controls;
    // Makes the next Map fetch the bindings even if the new settings carry the same revision
    // number as the old.
    _bindingsRevision = -1;
}

void InputRouter::Map(const SDL_Event& e) {
    // Bindings are copied only when their revision changes, checked at each mapped event, so a
    // rebinding takes effect from the next key on.
    if (_settings && _settings->BindingsRevision() != _bindingsRevision) {
        _mapper.SetBindings(_settings->Bindings());
        _bindingsRevision = _settings->BindingsRevision();
    }
    const bool capturing = _controls && _controls->WaitingForKey();
    const InputMapper::Result result = _mapper.Map(e, capturing);
    using Kind = InputMapper::Result::Kind;
    switch (result.kind) {
        case Kind::Command:
            Command(result.command);
            break;
        case Kind::ToggleFullscreen:
            _actions.toggleFullscreen = true;
            break;
        case Kind::Screenshot:
            _actions.screenshot = true;
            break;
        case Kind::CapturedKey:
            if (_controls) _controls->OfferKey(result.key);
            break;
        case Kind::None:
            break;
    }
}

InputRouter::Actions InputRouter::TakeActions() {
    Actions a = _actions;
    _actions = {};
    return a;
}

}  // namespace frontend
