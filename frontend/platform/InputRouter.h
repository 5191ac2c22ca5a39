#pragma once
// Turns SDL events into the game's input: the mouse (or a touch) presses the UI element drawn
// under it, or else opens the floating stick where it went down; WASD / arrows and a game
// controller's left stick (plugged in at any time) steer when the pointer does not. Keys
// (through the player's bindings, InputMapper) and controller buttons come back as UI
// commands (flow::UiNavigator carries them out); window keys (F11, Alt+Enter) and focus
// changes as actions; while the controls list waits for a key, the key goes there.
#include <SDL.h>

#include <array>

#include "engine/math/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UiRaycaster.h"
#include "flow/UiCommand.h"
#include "platform/InputMapper.h"

namespace engine {
class Button;
class Canvas;
class InputField;
class Joystick;
class Scene;
class Selectable;
class ScrollRect;
}  // namespace engine

namespace services {
class ControlsController;
class SettingsManager;
}  // namespace services

namespace frontend {

class UiRenderer;

class InputRouter {
  public:
    struct Actions {
        bool quit = false;
        bool toggleFullscreen = false;
        bool focusLost = false;   // a Pause command comes with it
        bool screenshot = false;  // F12
        bool pointerMoved = false;
        // In the order they came; a frame keeps the first MaxCommands.
        static constexpr int MaxCommands = 16;
        std::array<flow::UiCommand, MaxCommands> commands{};
        int commandCount = 0;
    };

    InputRouter();
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // `canvas` maps window points to canvas units; the renderer knows what is under a point.
    // `originX` is where the UI column starts in the window (points).
    void Begin(engine::Canvas* canvas, const UiRenderer& ui, float windowHeight, float originX);
    // ImGui's wish to keep the mouse or keyboard (the developer panel) wins over the game.
    void Process(const SDL_Event& event, bool panelWantsMouse, bool panelWantsKeyboard);
    // After the frame's events: the stick from the pointer, else the controller, else the
    // keys. A bot that steers leaves the stick alone while nothing is pressed.
    void UpdateStick(engine::Joystick* stick, bool botSteers);
    Actions TakeActions();
    // The bindings to map keys through and the controls list that may await a key; either may
    // be null (the defaults, no capture).
    void Connect(const services::SettingsManager* settings, services::ControlsController* controls);
    // A text field that the keys focused and started: typing goes there until it ends.
    void TypeInto(engine::InputField* field);

    // The active, clickable button whose object name holds "Pause"; null without a HUD.
    static engine::Button* FindPauseButton(const engine::Scene& scene);

  private:
    engine::Vector2 ToCanvas(int x, int y) const;
    engine::UiHit HitAt(int x, int y) const;
    void PointerDown(int x, int y);
    void PointerMove(int x, int y, int dx, int dy);
    void PointerUp(int x, int y);
    void Hover(const engine::Selectable* now);
    // The text field that took the last click, while it is still editing.
    engine::InputField* Typing() const;
    bool TypeKey(SDL_Keycode key);
    void Command(flow::UiCommand command);
    void Map(const SDL_Event& event);

    engine::Canvas* _canvas = nullptr;
    const UiRenderer* _ui = nullptr;
    float _windowHeight = 0.0f;
    float _originX = 0.0f;
    engine::Joystick* _stick = nullptr;
    engine::Handle<engine::Selectable> _pressed;
    engine::Handle<engine::Selectable> _hovered;
    engine::Handle<engine::ScrollRect> _dragScroll;
    engine::Handle<engine::InputField> _typing;
    bool _stickPointer = false;
    bool _stickDown = false;
    engine::Vector2 _stickPoint;
    bool _stickMoved = false;
    SDL_GameController* _controller = nullptr;
    InputMapper _mapper;
    const services::SettingsManager* _settings = nullptr;
    services::ControlsController* _controls = nullptr;
    int _bindingsRevision = -1;
    Actions _actions;
};

}  // namespace frontend
