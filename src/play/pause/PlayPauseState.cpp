#include "play/pause/PlayPauseState.h"

#include "battle/player/PlayerController.h"
#include "core/GlobalTimer.h"

namespace skills {

void PlayPauseState::Enter() {
    if (!_globalTimer.IsPaused()) return;
    _globalTimer.Unpause();
    _playerController.ContinueUsingSkills();
    _playerController.SkillChosed();
}

}  // namespace skills
