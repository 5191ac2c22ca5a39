#include "play/pause/PauseFlow.h"

#include <utility>

#include "play/pause/ButtonPauseState.h"
#include "play/pause/ChestRewardPauseState.h"
#include "play/pause/LevelUpPauseState.h"
#include "play/pause/PlayPauseState.h"
#include "play/pause/TutorialPauseState.h"

namespace skills {

// event          while                   leads to
// Started        (battle start)          Play
// TutorialDue    Play, first battle      Tutorial
// PausePressed   Play                    Button; ignored while a window holds the game
// LevelUp        Play or LevelUp         LevelUp (a chain of one gain re-enters at once);
//                anything else           counted, delivered when play resumes
// ChestOpened    Play                    ChestReward; anything else: kept for later
// Done           any window              Play
// DeliverWaiting Play with a waiting one LevelUp first, then ChestReward
// Only play is ever left for a window: replacing a window would leave it drawn with nothing
// behind it and no input able to close it.

PauseFlow::PauseFlow(PauseStateMachine& machine) : _machine(machine) {
    _machine.OnDone.Add<&PauseFlow::Done>(this);
}

PauseFlow::~PauseFlow() {
    _machine.OnDone.Remove<&PauseFlow::Done>(this);
}

void PauseFlow::Started() {
    _machine.Enter<PlayPauseState>();
}

void PauseFlow::TutorialDue() {
    _machine.Enter<TutorialPauseState>();
}

void PauseFlow::PausePressed() {
    if (!_machine.IsActiveState<PlayPauseState>()) return;
    _machine.Enter<ButtonPauseState>();
}

void PauseFlow::LevelUp() {
    if (_machine.IsActiveState<PlayPauseState>() || _machine.IsActiveState<LevelUpPauseState>())
        _machine.Enter<LevelUpPauseState>();
    else
        ++_waitingLevelUps;
}

void PauseFlow::ChestOpened(battle::IChest& chest) {
    if (_machine.IsActiveState<PlayPauseState>())
        _machine.Enter<ChestRewardPauseState, battle::IChest*>(&chest);
    else
        _waitingChest = &chest;
}

void PauseFlow::DeliverWaiting() {
    if (!_machine.IsActiveState<PlayPauseState>()) return;
    if (_waitingLevelUps > 0) {
        --_waitingLevelUps;
        _machine.Enter<LevelUpPauseState>();
    } else if (battle::IChest* chest = std::exchange(_waitingChest, nullptr)) {
        _machine.Enter<ChestRewardPauseState, battle::IChest*>(chest);
    }
}

void PauseFlow::Clear() {
    _waitingChest = nullptr;
    _waitingLevelUps = 0;
}

void PauseFlow::Done() {
    _machine.Enter<PlayPauseState>();
}

}  // namespace skills
