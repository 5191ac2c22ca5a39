/*
 * Runs the rating dungeon screen as one state of the dungeon state machine. Entering shows its
 * window, switches the strip above to the back button and listens to two clicks; leaving drops
 * both listeners and hides the window. A back click also reaches the strip's own state, which
 * brings the bottom menu back, so nothing here restores the strip.
 */
#include "meta_screens/dungeons/RaitingDungeonsState.h"

#include "meta_screens/dungeons/DungeonsUIMediator.h"
#include "meta_screens/dungeons/MainDungeonsState.h"
#include "meta_screens/main/AbovePanelStateMachine.h"
#include "meta_screens/main/AbovePanelUIMediator.h"
#include "meta_screens/main/BackAbovePanelState.h"
#include "services/rating/MainRatingState.h"
#include "services/rating/RatingStateMachine.h"

namespace meta_screens {

void RaitingDungeonsState::Enter() {
    _dungeonsUIMediator.ShowRatingDungeonWindow();
    _abovePanelStateMachine.Enter<BackAbovePanelState>();
    _abovePanelUIMediator.OnBackClicked.Remove<&RaitingDungeonsState::BackClicked>(this);
    _abovePanelUIMediator.OnBackClicked.Add<&RaitingDungeonsState::BackClicked>(this);
    // Removing before adding keeps a single registration if the state is entered again.
    _dungeonsUIMediator.OnRatingInfoClicked.Remove<&RaitingDungeonsState::RatingInfoClicked>(this);
    _dungeonsUIMediator.OnRatingInfoClicked.Add<&RaitingDungeonsState::RatingInfoClicked>(this);
}

void RaitingDungeonsState::Exit() {
    _abovePanelUIMediator.OnBackClicked.Remove<&RaitingDungeonsState::BackClicked>(this);
    _dungeonsUIMediator.OnRatingInfoClicked.Remove<&RaitingDungeonsState::RatingInfoClicked>(this);
    _dungeonsUIMediator.HideRatingDungeonWindow();
}

void RaitingDungeonsState::BackClicked() {
    _dungeonsStateMachine.Enter<MainDungeonsState>();
}

void RaitingDungeonsState::RatingInfoClicked() {
    // The table has its own state machine, so this call does not itself leave the dungeon state.
    _ratingStateMachine.Enter<services::MainRatingState>();
}

}  // namespace meta_screens
