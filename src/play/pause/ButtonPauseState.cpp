/*
 * Stops the game clock and time scale while the pause window is open, and restores both on Exit.
 * Continue ends the pause through the state machine, while home goes to the game flow.
 */
#include "play/pause/ButtonPauseState.h"

#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "play/pause/PauseMediator.h"
#include "play/pause/PlayPauseState.h"
#include "skills/registry/PlayerSkillsController.h"

namespace skills {

void ButtonPauseState::Enter() {
    _globalTimer.Pause();
    _pauseMediator.ShowPauseWindow(_playerSkillsController.PlayerSkillsForView());
    // Remove before Add leaves one handler if Enter runs twice without an Exit.
    _pauseMediator.OnContinueClicked.Remove<&ButtonPauseState::ContinueClicked>(this);
    _pauseMediator.OnContinueClicked.Add<&ButtonPauseState::ContinueClicked>(this);
    _pauseMediator.OnHomeClicked.Remove<&ButtonPauseState::HomeClicked>(this);
    _pauseMediator.OnHomeClicked.Add<&ButtonPauseState::HomeClicked>(this);
    _engine.GetTime().SetTimeScale(0.0f);
}

void ButtonPauseState::ContinueClicked() {
    _pauseStateMachine.Done();
}

void ButtonPauseState::HomeClicked() {
    _gameFlow.BattleLeft();
}

void ButtonPauseState::Exit() {
    _globalTimer.Unpause();
    _pauseMediator.OnContinueClicked.Remove<&ButtonPauseState::ContinueClicked>(this);
    _pauseMediator.OnHomeClicked.Remove<&ButtonPauseState::HomeClicked>(this);
    _pauseMediator.HidePauseWindow();
    // Sets the scale to 1 outright; the value from before Enter is not remembered.
    _engine.GetTime().SetTimeScale(1.0f);
}

}  // namespace skills
