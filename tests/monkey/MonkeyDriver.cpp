#include "monkey/MonkeyDriver.h"

#include <algorithm>
#include <string_view>

#include "container/Container.h"
#include "core/UIWindow.h"
#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameSimulation.h"
#include "play/chests/BossChestRewardWindow.h"
#include "play/hud/BattleHUD.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseWindow.h"
#include "play/rewards/CompleteWindow.h"
#include "states/GameStateMachine.h"

namespace monkey {
namespace {

bool IsWindow(const engine::GameObject& object) {
    return object.GetComponent<core::UIWindow>() != nullptr;
}

// Windows that stop the game until one of their buttons is pressed.
bool StopsTheGame(const engine::GameObject& window) {
    return window.GetComponent<skills::PauseWindow>() ||
           window.GetComponent<skills::LevelUpWindow>() ||
           window.GetComponent<battle::BossChestRewardWindow>();
}

// Those, the tutorial's and the result: never more than one of them at once.
bool HoldsTheGame(const engine::GameObject& window) {
    return StopsTheGame(window) || window.GetComponent<skills::BattleTutorialWindow>() ||
           window.GetComponent<battle::CompleteWindow>();
}

void CollectDrawn(engine::GameObject& object, const engine::WindowVisibility& seen, double time,
                  std::vector<engine::GameObject*>& out) {
    if (!object.ActiveSelf() || !seen.LastLook(object).drawn) return;
    if (IsWindow(object) && seen.ShownSeconds(object, time) >= 0.0) out.push_back(&object);
    for (engine::Transform* child : object.GetTransform().Children())
        CollectDrawn(child->GetGameObject(), seen, time, out);
}

}  // namespace

MonkeyDriver::MonkeyDriver(battle::GameSimulation& game, std::uint64_t seed)
    : _game(game), _random(seed) {
    _stick = _game.GetEntryPoint().GetReferences().joystick.Get();
    _errorsAtStart = engine::Log::ErrorCount();
    _drawnWindows.reserve(64);
    _lastGameTime = _game.GetEngine().GetTime().GameTime();
    _gameTimeMovedAt = _game.GetEngine().GetTime().UnscaledTime();
    Observe();
}

std::string MonkeyDriver::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        Act();
        _game.RunFrame();
        ++_frames;
        Observe();
        if (std::string broken = Check(); !broken.empty())
            return "frame " + std::to_string(_frames) + ": " + broken;
    }
    return {};
}

void MonkeyDriver::Act() {
    if (_stickFrames > 0 && --_stickFrames == 0 && _stick) {
        _stick->OnPointerUp();
        _stick->SetInput(0.0f, 0.0f);
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    if (unit(_random) > 0.15f) return;
    // Weights: a random point, a reachable button, Esc, P, Enter, arrows, focus loss.
    std::discrete_distribution<int> kind({30, 25, 12, 8, 8, 12, 5});
    switch (kind(_random)) {
        case 0: {
            if (_screen.Canvases().empty()) return;
            const engine::Vector2 size = _screen.Canvases().front()->ScreenSize();
            Click({unit(_random) * size.x, unit(_random) * size.y});
            break;
        }
        case 1: {
            const auto& reachable = _screen.ReachableButtons();
            if (reachable.empty()) return;
            std::uniform_int_distribution<std::size_t> pick(0, reachable.size() - 1);
            Click(reachable[pick(_random)].screenPoint);
            break;
        }
        case 2:
        case 3:
            Pause();
            break;
        case 4:
            if (engine::Button* top = _screen.TopButton()) top->Click();
            break;
        case 5:
            if (_stick) {
                std::uniform_int_distribution<int> axis(-1, 1), hold(20, 120);
                _stick->SetInput(static_cast<float>(axis(_random)),
                                 static_cast<float>(axis(_random)));
                _stickFrames = hold(_random);
            }
            break;
        default:
            // The window lost focus: the pointer lets go and the game pauses.
            if (_stick) _stick->OnPointerUp();
            Pause();
            break;
    }
}

void MonkeyDriver::Click(engine::Vector2 screenPoint) {
    const engine::Canvas* canvas = nullptr;
    const engine::UiHit hit = _screen.Hit(screenPoint, &canvas);
    if (hit.selectable) {
        const engine::Vector2 point = canvas->ScreenToCanvasPoint(screenPoint);
        hit.selectable->OnPointerDown(point);
        hit.selectable->OnPointerUp(point);
        hit.selectable->OnPointerClick(point);
    } else if (!hit.graphic && _stick && !_screen.Canvases().empty()) {
        // Nothing drawn there: the floating stick opens under the finger for a while.
        _stick->OnPointerDown(_screen.Canvases().front()->ScreenToCanvasPoint(screenPoint));
        std::uniform_int_distribution<int> hold(10, 90);
        _stickFrames = hold(_random);
    }
}

void MonkeyDriver::Pause() {
    if (engine::Button* pause = engine::UiScreen::PauseButton(_game.GetEngine().GetScene()))
        pause->Click();
}

void MonkeyDriver::Observe() {
    const double now = _game.GetEngine().GetTime().UnscaledTime();
    _screen.Collect(_game.GetEngine().GetScene());
    _screen.Sweep(now, IsWindow);
    _drawnWindows.clear();
    for (engine::Canvas* canvas : _screen.Canvases())
        CollectDrawn(canvas->GetGameObject(), _screen.Visibility(), now, _drawnWindows);
    for (engine::GameObject* window : _drawnWindows) _windowsSeen.insert(window->GetName());
    const auto* machine = _game.GetEntryPoint().GetGameStateMachine();
    const bool inBattle = machine && machine->IsActiveState<flow::CoreGameState>();
    if (inBattle && !_inBattle) ++_battles;
    _inBattle = inBattle;
}

bool MonkeyDriver::UnderWindow(const engine::GameObject& object,
                               const engine::GameObject& window) const {
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (&t->GetGameObject() == &window) return true;
    return false;
}

std::string MonkeyDriver::Check() {
    if (engine::Log::ErrorCount() != _errorsAtStart) return "an error was logged";
    auto& container = _game.GetContainer();
    auto* bank = container.Resolve<economy::BankController>();
    auto* energy = container.Resolve<economy::EnergyController>();
    if (bank->GetGoldValue(economy::PlayerGoldType::Total) < 0) return "negative gold";
    if (bank->GetEmeraldsValue() < 0.0) return "negative emeralds";
    if (energy->GetCurrentEnergy() < 0) return "negative energy";

    const auto& time = _game.GetEngine().GetTime();
    const double now = time.UnscaledTime();
    const bool moved = time.GameTime() > _lastGameTime;
    _lastGameTime = time.GameTime();
    if (moved) _gameTimeMovedAt = now;

    const engine::WindowVisibility& seen = _screen.Visibility();
    const engine::GameObject* firstHolder = nullptr;
    const engine::GameObject* secondHolder = nullptr;
    for (const engine::GameObject* window : _drawnWindows) {
        if (!HoldsTheGame(*window)) continue;
        (firstHolder ? secondHolder : firstHolder) = window;
        if (moved && StopsTheGame(*window) && seen.ShownSeconds(*window, now) > OverlapSeconds)
            return window->GetName() + " is up while the game runs under it";
    }
    if (secondHolder) {
        if (_stackedSince < 0.0) _stackedSince = now;
        if (now - _stackedSince > OverlapSeconds)
            return firstHolder->GetName() + " and " + secondHolder->GetName() + " are up at once";
    } else {
        _stackedSince = -1.0;
    }

    if (now - _gameTimeMovedAt <= LockSeconds) return {};
    const engine::GameObject* top = _drawnWindows.empty() ? nullptr : _drawnWindows.back();
    const std::string stood =
        "game time stood still " + std::to_string(now - _gameTimeMovedAt) + " s under ";
    if (!top || top->GetComponent<battle::BattleHUD>())
        return stood + (top ? "the battle HUD" : "no window");
    for (const engine::UiScreen::Reach& reach : _screen.ReachableButtons())
        if (UnderWindow(reach.button->GetGameObject(), *top)) return {};
    return stood + top->GetName() + ", which no press reaches";
}

}  // namespace monkey
