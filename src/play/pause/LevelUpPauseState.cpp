#include "play/pause/LevelUpPauseState.h"

#include <utility>

#include "battle/player/IHero.h"
#include "core/GlobalTimer.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenService.h"
#include "play/pause/PauseMediator.h"
#include "play/pause/PlayPauseState.h"
#include "skills/registry/PlayerSkillsController.h"
#include "skills/registry/SkillProvider.h"

namespace skills {

LevelUpPauseState::LevelUpPauseState(PauseMediator& pauseMediator,
                                     PauseStateMachine& pauseStateMachine,
                                     PlayerSkillsController& playerSkillsController,
                                     SkillProvider& skillProvider, battle::IHero& hero,
                                     core::GlobalTimer& globalTimer, engine::Engine& engine)
    : _pauseMediator(pauseMediator),
      _pauseStateMachine(pauseStateMachine),
      _playerSkillsController(playerSkillsController),
      _skillProvider(skillProvider),
      _hero(hero),
      _globalTimer(globalTimer),
      _engine(engine) {}

void LevelUpPauseState::Enter() {
    _engine.GetTime().SetTimeScale(0.0f);
    _globalTimer.Pause();
    _hero.PauseSkills();
    for (IPlayerSkill*& skill : _offer) skill = _skillProvider.GetRandomPlayerSkill(false);
    _skillProvider.ResetShufler();
    if (!_offer[0] && !_offer[1] && !_offer[2]) {
        // Nothing left to offer: a window without a choice would hold the game for good. Play
        // resumes on the next frame, so a long chain of empty level-ups does not nest.
        PauseStateMachine& machine = _pauseStateMachine;
        _engine.GetTweens().DelayedCall(
            0.0f,
            [&machine] {
                if (machine.IsActiveState<LevelUpPauseState>()) machine.Done();
            },
            true);
        return;
    }
    _offerShown = true;
    _pauseMediator.ShowLevelUpWindow(_playerSkillsController.PlayerSkillsForView());
    _pauseMediator.SetupSkills(_offer[0], _offer[1], _offer[2]);
    _pauseMediator.OnSkillChoosed.Remove<&LevelUpPauseState::SkillChoosed>(this);
    _pauseMediator.OnSkillChoosed.Add<&LevelUpPauseState::SkillChoosed>(this);
}

void LevelUpPauseState::SkillChoosed(IPlayerSkill* skill) {
    // One choice per offer: a second click during the hide counts for nothing.
    _pauseMediator.OnSkillChoosed.Remove<&LevelUpPauseState::SkillChoosed>(this);
    _offerShown = false;
    _playerSkillsController.AddPlayerSkillInGame(skill);
    PauseStateMachine& machine = _pauseStateMachine;
    _pauseMediator.HideLevelUpWindow().Then([&machine] {
        if (machine.IsActiveState<LevelUpPauseState>()) machine.Done();
    });
}

void LevelUpPauseState::Exit() {
    _pauseMediator.OnSkillChoosed.Remove<&LevelUpPauseState::SkillChoosed>(this);
    // Left with the offer up (the battle ended under it): an offer nothing answers any more
    // would stay on screen over the result window.
    if (std::exchange(_offerShown, false)) _pauseMediator.HideLevelUpWindow();
    _engine.GetTime().SetTimeScale(1.0f);
}

}  // namespace skills
