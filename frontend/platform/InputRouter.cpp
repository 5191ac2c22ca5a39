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
#include "ui/UiRenderer.h"

namespace frontend {
namespace {

constexpr float ControllerDeadZone = 0.22f;

// Past this share of full tilt the left stick steps a menu's focus once.
constexpr float StickStep = 0.6f;

using flow::UiCommand;

// -1 for a key that is no UI command.
int KeyCommand(SDL_Keycode key, bool shift) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return static_cast<int>(UiCommand::Left);
        case SDLK_RIGHT:
        case SDLK_d:
            return static_cast<int>(UiCommand::Right);
        case SDLK_UP:
        case SDLK_w:
            return static_cast<int>(UiCommand::Up);
        case SDLK_DOWN:
        case SDLK_s:
            return static_cast<int>(UiCommand::Down);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE:
            return static_cast<int>(UiCommand::Confirm);
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
            return static_cast<int>(UiCommand::Back);
        case SDLK_p:
            return static_cast<int>(UiCommand::Pause);
        case SDLK_TAB:
            return static_cast<int>(shift ? UiCommand::Previous : UiCommand::Next);
        default:
            return -1;
    }
}

int ControllerCommand(Uint8 button) {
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

InputRouter::InputRouter() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

InputRouter::~InputRouter() {
    if (_controller) SDL_GameControllerClose(_controller);
}

engine::Button* InputRouter::FindPauseButton(const engine::Scene& scene) {
    return engine::UiScreen::PauseButton(scene);
}

void InputRouter::Begin(engine::Canvas* canvas, const UiRenderer& ui, float windowHeight,
                        float originX) {
    _canvas = canvas;
    _ui = &ui;
    _windowHeight = windowHeight;
    _originX = originX;
}

engine::Vector2 InputRouter::ToCanvas(int x, int y) const {
    const engine::Vector2 screen{static_cast<float>(x) - _originX,
                                 _windowHeight - static_cast<float>(y)};
    return _canvas ? _canvas->ScreenToCanvasPoint(screen) : screen;
}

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

// The left stick steps the focus once each time it leaves the middle; in play it steers.
void InputRouter::StickCommand(Uint8 axis, Sint16 value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const int i = axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
    const float tilt = static_cast<float>(value) / 32767.0f;
    const int direction = tilt > StickStep ? 1 : tilt < -StickStep ? -1 : 0;
    if (direction == _stickDirection[i]) return;
    _stickDirection[i] = direction;
    if (direction == 0) return;
    // SDL's y axis grows downwards.
    if (i == 0)
        Command(direction > 0 ? UiCommand::Right : UiCommand::Left);
    else
        Command(direction > 0 ? UiCommand::Down : UiCommand::Up);
}

void InputRouter::TypeInto(engine::InputField* field) {
    if (engine::InputField* before = Typing(); before && before != field)
        before->DeactivateInputField();
    _typing = field;
}

engine::InputField* InputRouter::Typing() const {
    engine::InputField* field = _typing.Get();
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
    _stickPointer = true;
    _stickDown = true;
    _stickPoint = point;
}

void InputRouter::PointerMove(int x, int y, int dx, int dy) {
    const engine::Vector2 point = ToCanvas(x, y);
    if (auto* pressed = _pressed.Get()) {
        pressed->OnPointerDrag(point);
    } else if (auto* scroll = _dragScroll.Get()) {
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
                Command(UiCommand::Pause);
                PointerUp(-1, -1);
            }
            break;
        case SDL_TEXTINPUT:
            if (engine::InputField* field = Typing(); field && !panelWantsKeyboard)
                field->AppendText(e.text.text);
            break;
        case SDL_KEYDOWN: {
            if (panelWantsKeyboard) break;
            const SDL_Keycode key = e.key.keysym.sym;
            if (TypeKey(key) || e.key.repeat) break;
            if (key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                _actions.toggleFullscreen = true;
            else if (key == SDLK_F12)
                _actions.screenshot = true;
            else if (const int command = KeyCommand(key, (e.key.keysym.mod & KMOD_SHIFT) != 0);
                     command >= 0)
                Command(static_cast<UiCommand>(command));
            break;
        }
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
            if (!_controller) _controller = SDL_GameControllerOpen(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (_controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_controller)) ==
                                   e.cdevice.which) {
                SDL_GameControllerClose(_controller);
                _controller = nullptr;
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (const int command = ControllerCommand(e.cbutton.button); command >= 0)
                Command(static_cast<UiCommand>(command));
            break;
        case SDL_CONTROLLERAXISMOTION:
            StickCommand(e.caxis.axis, e.caxis.value);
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
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    float x = 0.0f, y = 0.0f;
    if (keys[SDL_SCANCODE_A] || keys[SDL_SCANCODE_LEFT]) x -= 1.0f;
    if (keys[SDL_SCANCODE_D] || keys[SDL_SCANCODE_RIGHT]) x += 1.0f;
    if (keys[SDL_SCANCODE_W] || keys[SDL_SCANCODE_UP]) y += 1.0f;
    if (keys[SDL_SCANCODE_S] || keys[SDL_SCANCODE_DOWN]) y -= 1.0f;
    if (x != 0.0f || y != 0.0f || !botSteers) stick->SetInput(x, y);
}

InputRouter::Actions InputRouter::TakeActions() {
    Actions a = _actions;
    _actions = {};
    return a;
}

}  // namespace frontend
