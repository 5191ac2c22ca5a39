/*
 * Entry does nothing while the timer runs; otherwise SkillChosen comes last, so a new pause it
 * raises isn't undone here.
 */
#include "play/pause/PlayPauseState.h"

#include "battle/player/IHero.h"
#include "core/GlobalTimer.h"

namespace skills {

void PlayPauseState::Enter() {
    if (!_globalTimer.IsPaused()) return;
    _globalTimer.Unpause();
    _hero.ContinueSkills();
    _hero.SkillChosen();
}

}  // namespace skills
