/*
 * Shows the main screen on entry, lets the tutorial act first, then turns the mediator's button
 * events into opened screens or a battle start. Show must come before the chapter is read, because
 * it is Show that picks the chapter. The handlers are added near the end of Enter and removed in
 * Exit, so presses reach this state only between the two.
 */
#include "meta_screens/main/MainScreenState.h"

#include "play/states/IGameFlow.h"

#include "economy/bank/BankController.h"
#include "economy/energy/EnergyController.h"
#include "meta_screens/main/AbovePanelUIMediator.h"
#include "meta_screens/main/MainScreenUIMediator.h"
#include "services/tutorial/TutorialManager.h"

namespace meta_screens {

// Step 0 grants the gold and tries to start the chapter at once, a step above 0 goes to the
// tutorial manager, and a negative step does neither. If the start at step 0 is refused, the lobby
// stays open and subscribes as usual.
void MainScreenState::Enter() {
    const int step = TutorialStep();
    _mainScreenUIMediator.Show();
    if (step == 0) {
        _bankController.RecieveGold(TutorialStartGold, false);
        // Leaving for the battle exits this state: it must not listen afterwards.
        if (StartPressed(_mainScreenUIMediator.CurrentChapter())) return;
    } else if (step > 0) {
        services::TutorialManager::Instance()->RunTutorialStep(step);
    }
    Subscribe();
    _abovePanelUIMediator.UpdateButtomView(BottomMenu::Lobby);
}

void MainScreenState::Exit() {
    Unsubscribe();
    _mainScreenUIMediator.Hide();
}

// The chapter is tested first, so a null one costs no energy, and the battle is requested only
// after the energy is spent.
bool MainScreenState::StartPressed(battle::Chapter* chapter) {
    if (!chapter || !_energyController.TrySpendEnergy(MainScreenUIMediator::StartEnergyCost))
        return false;
    return _gameFlow.ChapterChosen(chapter);
}

int MainScreenState::TutorialStep() {
    const services::TutorialManager* tutorial = services::TutorialManager::Instance();
    return tutorial ? tutorial->TutorialStep() : services::TutorialManager::FinishedStep;
}

void MainScreenState::Subscribe() {
    auto& m = _mainScreenUIMediator;
    m.OnStartPressed.Add<&MainScreenState::StartClicked>(this);
    m.OnRaitingPressed.Add<&MainScreenState::RaitingClicked>(this);
    m.OnPatrolClicked.Add<&MainScreenState::PatrolClicked>(this);
    m.OnOpenDailyRewardWindowCicked_Mediator.Add<&MainScreenState::DailyRewardClicked>(this);
    m.OnSettingClicked_Mediator.Add<&MainScreenState::SettingClicked>(this);
}

void MainScreenState::Unsubscribe() {
    auto& m = _mainScreenUIMediator;
    m.OnStartPressed.Remove<&MainScreenState::StartClicked>(this);
    m.OnRaitingPressed.Remove<&MainScreenState::RaitingClicked>(this);
    m.OnPatrolClicked.Remove<&MainScreenState::PatrolClicked>(this);
    m.OnOpenDailyRewardWindowCicked_Mediator.Remove<&MainScreenState::DailyRewardClicked>(this);
    m.OnSettingClicked_Mediator.Remove<&MainScreenState::SettingClicked>(this);
}

void MainScreenState::RaitingClicked() {
    _metaStateMachine.Open(LobbyScreen::Rating);
}

void MainScreenState::PatrolClicked() {
    _metaStateMachine.Open(LobbyScreen::Patrol);
}

void MainScreenState::DailyRewardClicked() {
    _metaStateMachine.Open(LobbyScreen::DailyReward);
}

void MainScreenState::SettingClicked() {
    _metaStateMachine.Open(LobbyScreen::Settings);
}

}  // namespace meta_screens
