/*
 * Entering stops the time scale, the global timer and the hero's skills, then shows the window and
 * listens for its button. Leaving restores only the time scale: timer and skills stay paused until
 * PlayPauseState finds the timer paused and resumes them.
 */
#include "play/pause/TutorialPauseState.h"

#include "battle/player/IHero.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/IBattleTutorial.h"
#include "play/pause/PlayPauseState.h"

namespace skills {

void TutorialPauseState::Enter() {
    _engine.GetTime().SetTimeScale(0.0f);
    _globalTimer.Pause();
    _hero.PauseSkills();
    if (!_uiContainer.TryGetObject(_battleTutorialWindow)) return;
    _battleTutorialWindow->Show();
    // Removing first keeps a single subscription even if Enter runs again without an Exit, so one
    // click can't advance the tutorial twice.
    _battleTutorialWindow->OnButtonClicked.Remove<&TutorialPauseState::ButtonClicked>(this);
    _battleTutorialWindow->OnButtonClicked.Add<&TutorialPauseState::ButtonClicked>(this);
}

void TutorialPauseState::ButtonClicked() {
    if (_tutorial) _tutorial->MissionCompleteStepUp();
    _pauseStateMachine.Done();
}

void TutorialPauseState::Exit() {
    if (_battleTutorialWindow) {
        _battleTutorialWindow->OnButtonClicked.Remove<&TutorialPauseState::ButtonClicked>(this);
        _battleTutorialWindow->Hide();
        _battleTutorialWindow = nullptr;
    }
    _engine.GetTime().SetTimeScale(1.0f);
}

}  // namespace skills
