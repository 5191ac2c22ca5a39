/*
 * Shows the stats window on entry and hides it on exit through the stats mediator.
 */
#include "meta_screens/character/StatsCharacterState.h"

#include "meta_screens/character/CharacterStatsMediator.h"

namespace meta_screens {

void StatsCharacterState::Enter() {
    _characterStatsMediator.Show();
}

void StatsCharacterState::Exit() {
    _characterStatsMediator.Hide();
}

}  // namespace meta_screens
