/*
 * Plays the game with random input and checks after each frame that it has not got stuck. Run
 * repeats four steps: Act gives input, the game runs a frame, Observe records what is now drawn
 * and reachable, and Check tests the rules on that record. Act therefore aims at the screen as the
 * previous Observe left it. Drags and stick holds last several frames, counted down in _dragFrames
 * and _stickFrames. The driver's random choices all draw from _random, so their sequence follows
 * from the seed and from how the game responds.
 */
#include "monkey/MonkeyDriver.h"

#include <algorithm>
#include <string_view>

#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "flow/CoreGameState.h"
#include "flow/EntryPoint.h"
#include "flow/GameSimulation.h"
#include "flow/UiNavigator.h"
#include "play/chests/BossChestRewardWindow.h"
#include "play/chests/ChestController.h"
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
    // The narrower of the two sets: Check reports game time that moves under one of these, but
    // lets it move under the tutorial and the result window.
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
    // An inactive or undrawn object ends the walk for its whole subtree. Parents are added before
    // their children and siblings in child order, so later entries lie further on top; Check
    // relies on this when it takes the last one as the top window.
    if (!object.ActiveSelf() || !seen.LastLook(object).drawn) return;
    // A negative time keeps a window out of the list, but its children are still visited.
    if (IsWindow(object) && seen.ShownSeconds(object, time) >= 0.0) out.push_back(&object);
    for (engine::Transform* child : object.GetTransform().Children())
        CollectDrawn(child->GetGameObject(), seen, time, out);
}

}  // namespace

MonkeyDriver::MonkeyDriver(battle::GameSimulation& game, std::uint64_t seed)
    : _game(game), _random(seed) {
    _stick = _game.GetEntryPoint().GetReferences().joystick.Get();
    // Errors logged before the driver existed, for example while the game booted, do not count
    // against the run.
    _errorsAtStart = engine::Log::ErrorCount();
    _drawnWindows.reserve(64);
    _lastGameTime = _game.GetEngine().GetTime().GameTime();
    _gameTimeMovedAt = _game.GetEngine().GetTime().UnscaledTime();
    // Fills the screen record before the first Act, which would otherwise find no canvas and
    // nothing to press.
    Observe();
}

std::string MonkeyDriver::Run(int frames) {
    // Observe must stand between the frame and Check, which reads the windows it collects. _frames
    // is not reset, so the number in a report goes on counting over several calls of Run.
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
    // Counts down in each frame, even during a drag. A hold of 20 set in one Act is released in
    // the twentieth Act after it.
    if (_stickFrames > 0 && --_stickFrames == 0 && _stick) {
        _stick->OnPointerUp();
        _stick->SetInput(0.0f, 0.0f);
    }
    // The pointer is busy while a drag runs, so no new action is chosen until it ends.
    if (_dragFrames > 0) {
        ContinueDrag();
        return;
    }
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Acts in about 15 % of the free frames and lets the game run in the others: at most some 3000
    // actions in 20000 frames, fewer once drags take their share.
    if (unit(_random) > 0.15f) return;
    // Weights: a random point, a reachable widget, Esc, P, Enter, arrows, focus loss, Tab
    // and the shoulders, the controller's B, what play brings (a hit, a chest), a drag, a
    // resize.
    std::discrete_distribution<int> kind({30, 25, 12, 8, 8, 12, 5, 4, 3, 3, 6, 1});
    switch (kind(_random)) {
        case 0: {
            if (_screen.Canvases().empty()) return;
            const engine::Vector2 size = _screen.Canvases().front()->ScreenSize();
            Click({unit(_random) * size.x, unit(_random) * size.y});
            break;
        }
        case 1: {
            const auto& reachable = _screen.Reachable();
            // Must come before the pick: the range includes its upper end, and size() - 1 of an
            // empty list would wrap round to a huge index.
            if (reachable.empty()) return;
            std::uniform_int_distribution<std::size_t> pick(0, reachable.size() - 1);
            Click(reachable[pick(_random)].screenPoint);
            break;
        }
        case 2:
        case 8:
            Command(flow::UiCommand::Back);
            break;
        case 3:
            Command(flow::UiCommand::Pause);
            break;
        case 4:
            Command(flow::UiCommand::Confirm);
            break;
        case 5: {
            // Arrows move the focus of a window; in play they steer the hero instead.
            std::uniform_int_distribution<int> arrow(0, 3);
            // Adds 0 to 3 to Up, which relies on the four directions standing next to each other
            // in UiCommand, with Up first.
            const auto command = static_cast<flow::UiCommand>(
                static_cast<int>(flow::UiCommand::Up) + arrow(_random));
            // An arrow that the navigator used must not move the stick as well.
            if (Command(command) || !_stick) break;
            // Each axis is -1, 0 or 1, so one draw in nine is (0, 0) and holds the stick at rest
            // for that time.
            std::uniform_int_distribution<int> axis(-1, 1), hold(20, 120);
            _stick->SetInput(static_cast<float>(axis(_random)), static_cast<float>(axis(_random)));
            _stickFrames = hold(_random);
            break;
        }
        case 6:
            // The window lost focus: the pointer lets go and the game pauses.
            if (_stick) _stick->OnPointerUp();
            Command(flow::UiCommand::Pause);
            break;
        case 9:
            PlayEvent();
            break;
        case 10:
            StartDrag();
            break;
        case 11:
            Resize();
            break;
        case 7: {
            constexpr flow::UiCommand cycles[] = {flow::UiCommand::Next, flow::UiCommand::Previous,
                                                  flow::UiCommand::NextTab,
                                                  flow::UiCommand::PreviousTab};
            std::uniform_int_distribution<int> pick(0, 3);
            Command(cycles[pick(_random)]);
            break;
        }
    }
}

// What play brings that random input seldom does: a heavy hit (so results come) and a
// chest opening (its reward window); only in play, as monsters and bosses bring them.
void MonkeyDriver::PlayEvent() {
    // A reachable pause button is the sign of open play: in the lobby, or with a window covering
    // the button, nothing is brought in.
    if (!Reaches(engine::UiScreen::PauseButton(_game.GetEngine().GetScene()))) return;
    auto& container = _game.GetContainer();
    auto* player = container.Resolve<battle::PlayerController>();
    if (!player || !player->GetPlayer()) return;
    std::uniform_int_distribution<int> which(0, 1);
    switch (which(_random)) {
        case 0:
            // The damage equals the full maximum health, however much the player has left.
            player->RecieveDamage(nullptr, static_cast<float>(player->GetPlayer()->MaxHealth));
            break;
        default:
            // Raises the event directly, without a chest in the scene. _chest is a member of the
            // driver, so it is still there after this call.
            if (auto* chests = container.Resolve<battle::ChestController>())
                chests->OnChestOpened.Invoke(_chest);
            break;
    }
}

// A press that moves before it lets go: a slider's knob, a scroll list, the stick, or a
// button left by sliding off it (then no click).
void MonkeyDriver::StartDrag() {
    if (_screen.Canvases().empty()) return;
    const engine::Vector2 size = _screen.Canvases().front()->ScreenSize();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const auto& reachable = _screen.Reachable();
    engine::Vector2 from{unit(_random) * size.x, unit(_random) * size.y};
    // When something is reachable, half of the drags start on a widget; the others start at the
    // random point chosen above.
    if (!reachable.empty() && unit(_random) < 0.5f) {
        std::uniform_int_distribution<std::size_t> pick(0, reachable.size() - 1);
        from = reachable[pick(_random)].screenPoint;
    }
    const engine::Canvas* canvas = nullptr;
    const engine::UiHit hit = _screen.Hit(from, &canvas);
    // No drag begins in this case: _dragFrames stays 0 and Click opens the stick instead.
    if (!hit.graphic) return Click(from);  // the stick, held for a while
    _dragCanvas = canvas;
    _dragPoint = from;
    // Each axis moves by at most 2.5 % of the screen a frame. On a width of 540 that is 13.5
    // units, or 270 over the longest drag of 20 frames.
    _dragStep = {(unit(_random) - 0.5f) * size.x * 0.05f, (unit(_random) - 0.5f) * size.y * 0.05f};
    std::uniform_int_distribution<int> frames(3, 20);
    _dragFrames = frames(_random);
    _dragScroll = hit.scrollRect;
    _dragged = nullptr;
    // A widget that cannot be clicked gets no press, so _dragged stays null and the drag moves
    // just the scroll list, if there is one. A button inside a list gets both.
    if (hit.selectable && hit.selectable->CanBeClicked()) {
        _dragged = hit.selectable;
        hit.selectable->OnPointerDown(canvas->ScreenToCanvasPoint(from));
    }
}

void MonkeyDriver::ContinueDrag() {
    _dragPoint = {_dragPoint.x + _dragStep.x, _dragPoint.y + _dragStep.y};
    // Looked up again in each frame and tested for null, because the widget can disappear while
    // the drag is still running.
    engine::Selectable* dragged = _dragged.Get();
    // A window may have closed under the pointer: its canvas then still maps points.
    const engine::Vector2 point =
        _dragCanvas ? _dragCanvas->ScreenToCanvasPoint(_dragPoint) : _dragPoint;
    if (dragged) dragged->OnPointerDrag(point);
    // The list takes the vertical step with its sign reversed.
    if (auto* scroll = _dragScroll.Get()) scroll->ScrollBy({_dragStep.x, -_dragStep.y});
    if (--_dragFrames > 0) return;
    if (dragged) {
        dragged->OnPointerUp(point);
        // A new hit test at the point of release decides on the click: a pointer that has left the
        // widget still lets go of it, but does not click.
        if (_screen.Hit(_dragPoint).selectable == dragged) dragged->OnPointerClick(point);
    }
    _dragged = nullptr;
    _dragScroll = nullptr;
}

// The window resized: every canvas gets the new column, as the window fits them.
void MonkeyDriver::Resize() {
    // Four of the sizes share the 9:16 shape at different scales; 300 by 900 is much narrower and
    // tests the layout as well.
    constexpr engine::Vector2 sizes[] = {
        {540, 960}, {360, 640}, {1080, 1920}, {720, 1280}, {300, 900}};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(sizes) - 1);
    const engine::Vector2 size = sizes[pick(_random)];
    for (engine::GameObject* root : _game.GetEngine().GetScene().GetRootGameObjects())
        if (auto* canvas = root->GetComponent<engine::Canvas>()) canvas->SetScreenSize(size);
    ++_resizes;
}

bool MonkeyDriver::Reaches(const engine::Selectable* selectable) {
    if (!selectable) return false;
    // Searches the list from the last Observe, so the answer describes the latest frame, without
    // input given since then.
    for (const engine::UiScreen::Reach& reach : _screen.Reachable())
        if (reach.selectable == selectable) return true;
    return false;
}

bool MonkeyDriver::Command(flow::UiCommand command) {
    // Counts commands that reach nothing too.
    ++_commands;
    return flow::UiNavigator::Apply(_screen, _focus, _game.GetEngine().GetScene(), command);
}

void MonkeyDriver::Click(engine::Vector2 screenPoint) {
    const engine::Canvas* canvas = nullptr;
    const engine::UiHit hit = _screen.Hit(screenPoint, &canvas);
    // Press, release and click all fall into one frame. A point that hits a graphic without a
    // selectable does nothing, as the drawn graphic keeps the press from the stick.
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

void MonkeyDriver::Observe() {
    const double now = _game.GetEngine().GetTime().UnscaledTime();
    // Collect finds the canvases, Sweep then updates how long windows have been shown, and
    // CollectDrawn below reads both, so this order has to stay.
    _screen.Collect(_game.GetEngine().GetScene());
    _screen.Sweep(now, IsWindow);
    _drawnWindows.clear();
    for (engine::Canvas* canvas : _screen.Canvases())
        CollectDrawn(canvas->GetGameObject(), _screen.Visibility(), now, _drawnWindows);
    for (engine::GameObject* window : _drawnWindows) _windowsSeen.insert(window->GetName());
    const auto* machine = _game.GetEntryPoint().GetGameStateMachine();
    const bool inBattle = machine && machine->IsActiveState<flow::CoreGameState>();
    // Counts the step into battle and not the frames in it, so a battle of 1000 frames adds one.
    if (inBattle && !_inBattle) ++_battles;
    _inBattle = inBattle;
}

bool MonkeyDriver::UnderWindow(const engine::GameObject& object,
                               const engine::GameObject& window) const {
    // The walk starts at the object itself, so a window counts as being under itself.
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (&t->GetGameObject() == &window) return true;
    return false;
}

std::string MonkeyDriver::Check() {
    // The rules are tested in order and the first broken one is returned; an empty string means
    // that the frame passed.
    if (engine::Log::ErrorCount() != _errorsAtStart) return "an error was logged";
    auto& container = _game.GetContainer();
    auto* bank = container.Resolve<economy::BankController>();
    auto* energy = container.Resolve<economy::EnergyController>();
    if (bank->GetGoldValue(economy::PlayerGoldType::Total) < 0) return "negative gold";
    if (bank->GetEmeraldsValue() < 0.0) return "negative emeralds";
    if (energy->GetCurrentEnergy() < 0) return "negative energy";

    const auto& time = _game.GetEngine().GetTime();
    const double now = time.UnscaledTime();
    // Game time is compared with the previous check, while waiting is measured in unscaled time,
    // which goes on when the game is paused.
    const bool moved = time.GameTime() > _lastGameTime;
    _lastGameTime = time.GameTime();
    if (moved) _gameTimeMovedAt = now;

    const engine::WindowVisibility& seen = _screen.Visibility();
    const engine::GameObject* firstHolder = nullptr;
    const engine::GameObject* secondHolder = nullptr;
    for (const engine::GameObject* window : _drawnWindows) {
        // The first holder found goes into firstHolder and later ones overwrite secondHolder, so
        // with three up the report names the lowest and the topmost. A window up for less than a
        // second may still have the game running under it, which leaves room for its show
        // animation.
        if (!HoldsTheGame(*window)) continue;
        (firstHolder ? secondHolder : firstHolder) = window;
        if (moved && StopsTheGame(*window) && seen.ShownSeconds(*window, now) > OverlapSeconds)
            return window->GetName() + " is up while the game runs under it";
    }
    if (secondHolder) {
        // Starts the clock when a second holder appears. It is reset as soon as one is gone, so
        // two separate overlaps of 0.6 s do not add up to a fault.
        if (_stackedSince < 0.0) _stackedSince = now;
        if (now - _stackedSince > OverlapSeconds)
            return firstHolder->GetName() + " and " + secondHolder->GetName() + " are up at once";
    } else {
        _stackedSince = -1.0;
    }

    // Time that has stood still for up to five seconds is accepted without looking at the windows.
    if (now - _gameTimeMovedAt <= LockSeconds) return {};
    const engine::GameObject* top = _drawnWindows.empty() ? nullptr : _drawnWindows.back();
    const std::string stood =
        "game time stood still " + std::to_string(now - _gameTimeMovedAt) + " s under ";
    // With the battle HUD on top, or no window at all, nothing explains the standstill, so it is
    // reported without looking for a button.
    if (!top || top->GetComponent<battle::BattleHUD>())
        return stood + (top ? "the battle HUD" : "no window");
    // One reachable widget inside the top window is enough: a pause may last as long as it likes
    // while the player can still press something there.
    for (const engine::UiScreen::Reach& reach : _screen.Reachable())
        if (UnderWindow(reach.selectable->GetGameObject(), *top)) return {};
    return stood + top->GetName() + ", which no press reaches";
}

}  // namespace monkey
