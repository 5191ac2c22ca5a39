/*
 * Runs the character screen of the lobby and switches between its items and stats tabs. Tab clicks
 * arrive through the mediator and become transitions of a nested state machine, which is disposed
 * of when the screen is left.
 */
#include "meta_screens/main/CharacterMetaState.h"

#include "meta_screens/character/CharacterMainMediator.h"
#include "meta_screens/character/CharacterStateMachine.h"
#include "meta_screens/character/ItemsCharacterState.h"
#include "meta_screens/character/StatsCharacterState.h"
#include "services/tutorial/TutorialManager.h"

namespace meta_screens {

CharacterMetaState::~CharacterMetaState() {
    Unsubscribe();
}

void CharacterMetaState::Enter() {
    _characterMainMediator.Show();
    // Subscribed before a tab is chosen, so a tab event raised during that choice would already be
    // handled.
    Subscribe();
    const services::TutorialManager* tutorial = services::TutorialManager::Instance();
    // A tutorial step above 0 opens stats; step 0 or no tutorial manager opens items.
    if (tutorial && tutorial->TutorialStep() > 0)
        _characterMainMediator.ShowStats();
    else
        _characterMainMediator.ShowItems();
}

void CharacterMetaState::Exit() {
    Unsubscribe();
    _characterMainMediator.Hide();
    _characterStateMachine.Dispose();
}

void CharacterMetaState::Subscribe() {
    _characterMainMediator.OnItemsClicked.Add<&CharacterMetaState::ItemsClicked>(this);
    _characterMainMediator.OnStatsClicked.Add<&CharacterMetaState::StatsClicked>(this);
}

void CharacterMetaState::Unsubscribe() {
    _characterMainMediator.OnItemsClicked.Remove<&CharacterMetaState::ItemsClicked>(this);
    _characterMainMediator.OnStatsClicked.Remove<&CharacterMetaState::StatsClicked>(this);
}

void CharacterMetaState::ItemsClicked() {
    // Clicking the tab that is already open does nothing, which avoids entering its state again.
    if (!_characterStateMachine.IsActiveState<ItemsCharacterState>())
        _characterStateMachine.Enter<ItemsCharacterState>();
}

void CharacterMetaState::StatsClicked() {
    if (!_characterStateMachine.IsActiveState<StatsCharacterState>())
        _characterStateMachine.Enter<StatsCharacterState>();
}

}  // namespace meta_screens
