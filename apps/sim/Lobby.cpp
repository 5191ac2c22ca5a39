/*
 * Drives the lobby by clicking its real buttons and running frames until the screen that should
 * follow is there. Each public method first waits for a known starting point, then presses, then
 * waits for the result; a wait that runs out or a button that refuses the click ends the step. The
 * claims compare the bank's balance before and after instead of trusting the click, then close
 * their window and wait for the lobby, where the next call expects to begin.
 */
#include "Lobby.h"

#include "container/Container.h"
#include "container/EngineObjectContainer.h"
#include "economy/bank/BankController.h"
#include "engine/ui/Button.h"
#include "flow/EntryPoint.h"
#include "flow/GameSimulation.h"
#include "flow/MetaGameState.h"
#include "meta_screens/main/MainScreenState.h"
#include "meta_screens/main/MainScreenUI.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/patrol/MainPatrolWindow.h"
#include "meta_screens/patrol/PatrolTakeWindow.h"
#include "play/states/BattleState.h"
#include "services/sessions/DailyRewardWindow.h"
#include "states/GameStateMachine.h"

namespace {
constexpr int MaxWaitFrames = 10 * 60;  // a window's show animation, with room to spare

// True means that the click was delivered, not that it had an effect; a null or disabled button
// gives false.
bool Press(engine::Button* button) {
    if (!button || !button->CanBeClicked()) return false;
    button->Click();
    return true;
}

// Gives null both for a window the container does not yield and for one that exists but is not
// shown, so callers need a single test.
template <class TWindow>
TWindow* Shown(battle::GameSimulation& game) {
    TWindow* window = nullptr;
    game.GetContainer().GetEngineObjectContainer().TryGetObject(window);
    return window && window->IsShown() ? window : nullptr;
}
}  // namespace

// Tests before each frame and once more after the last, so a condition that already holds costs no
// frame and one met by the 600th frame still counts.
bool Lobby::Await(const std::function<bool()>& done) {
    for (int i = 0; i < MaxWaitFrames; ++i) {
        if (done()) return true;
        _game.RunFrame();
    }
    return done();
}

bool Lobby::InLobby() {
    auto* meta = _game.GetContainer().Resolve<meta_screens::MetaStateMachine>();
    return _game.GetEntryPoint().GetGameStateMachine()->IsActiveState<flow::MetaGameState>() &&
           meta && meta->IsActiveState<meta_screens::MainScreenState>() &&
           Shown<meta_screens::MainScreenUI>(_game);
}

bool Lobby::StartBattle() {
    if (!Await([&] { return InLobby(); })) return false;
    auto* screen = Shown<meta_screens::MainScreenUI>(_game);
    if (!screen || !Press(screen->GetWidgets().startButton)) return false;
    auto& battle = *_game.GetContainer().Resolve<battle::BattleState>();
    return Await([&] { return battle.IsReadyToPlay(); });
}

bool Lobby::ClaimCalendar() {
    // A new day may open the calendar by itself.
    services::DailyRewardWindow* window = nullptr;
    // Stores the window while testing for it. In the wait below it is tried before InLobby, so a
    // null window afterwards means the lobby came up without the calendar and its button has to be
    // pressed.
    auto calendarShown = [&] {
        return (window = Shown<services::DailyRewardWindow>(_game)) != nullptr;
    };
    if (!Await([&] { return calendarShown() || InLobby(); })) return false;
    if (!window) {
        auto* screen = Shown<meta_screens::MainScreenUI>(_game);
        if (!screen || !Press(screen->GetWidgets().dailyRewardButton)) return false;
        if (!Await(calendarShown)) return false;
    }
    auto& bank = *_game.GetContainer().Resolve<economy::BankController>();
    const double before = bank.GetEmeraldsValue();
    const int day = window->IndexCurrentDay();
    // A day outside the calendar's range presses nothing; the balance then stays as it was and the
    // result is false.
    if (day >= 0 && day < window->DayCount()) Press(window->Day(day).TakeButton.Get());
    _game.RunFrame();
    const bool took = bank.GetEmeraldsValue() > before;
    // Looked up again, since the window may have closed itself after the claim.
    if (auto* shown = Shown<services::DailyRewardWindow>(_game)) Press(shown->CloseButton());
    Await([&] { return InLobby(); });
    return took;
}

bool Lobby::ClaimPatrol() {
    if (!Await([&] { return InLobby(); })) return false;
    auto* screen = Shown<meta_screens::MainScreenUI>(_game);
    if (!screen || !Press(screen->GetWidgets().patrolButton)) return false;
    meta_screens::MainPatrolWindow* window = nullptr;
    if (!Await([&] { return (window = Shown<meta_screens::MainPatrolWindow>(_game)) != nullptr; }))
        return false;
    auto& bank = *_game.GetContainer().Resolve<economy::BankController>();
    const int before = bank.GetGoldValue(economy::PlayerGoldType::Total);
    if (Press(window->GetWidgets().takeButton)) {
        meta_screens::PatrolTakeWindow* take = nullptr;
        // The claim button is tested as well as the window, because it may not accept a click as
        // soon as the window shows.
        if (Await([&] {
                return (take = Shown<meta_screens::PatrolTakeWindow>(_game)) != nullptr &&
                       take->ClaimButton() && take->ClaimButton()->CanBeClicked();
            }))
            Press(take->ClaimButton());
        // Waits for the take window to go before the gold is read again and the patrol window
        // closed.
        Await([&] { return Shown<meta_screens::PatrolTakeWindow>(_game) == nullptr; });
    }
    const bool paid = bank.GetGoldValue(economy::PlayerGoldType::Total) > before;
    if (auto* shown = Shown<meta_screens::MainPatrolWindow>(_game))
        Press(shown->GetWidgets().closeButton);
    Await([&] { return InLobby(); });
    return paid;
}
