#pragma once
// The lobby's main screen is the active screen: runs the tutorial's lobby entry, starts the
// current chapter's battle for 5 energy, and opens the screens its buttons lead to.
#include "container/Inject.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "states/IState.h"

namespace battle {
class Chapter;
class IGameFlow;
}  // namespace battle
namespace economy {
class BankController;
class EnergyController;
}  // namespace economy

namespace meta_screens {

class AbovePanelUIMediator;
class MainScreenUIMediator;

class MainScreenState final : public IMetaState, public olm::states::IState {
  public:
    // Gold a new player receives on the first entry, before the tutorial's first battle.
    static constexpr double TutorialStartGold = 1000.0;

    QUILLON_INJECT(MainScreenState, MetaStateMachine& metaStateMachine, battle::IGameFlow& gameFlow,
                   MainScreenUIMediator& mainScreenUIMediator,
                   AbovePanelUIMediator& abovePanelUIMediator,
                   economy::EnergyController& energyController,
                   economy::BankController& bankController)
        : _metaStateMachine(metaStateMachine),
          _gameFlow(gameFlow),
          _mainScreenUIMediator(mainScreenUIMediator),
          _abovePanelUIMediator(abovePanelUIMediator),
          _energyController(energyController),
          _bankController(bankController) {}

    void Enter() override;
    void Exit() override;

    // Spends the start's energy and enters that chapter's battle; false, changing nothing,
    // without enough energy or without a chapter.
    bool StartPressed(battle::Chapter* chapter);

  private:
    // -1 (no tutorial content) while the scene has no tutorial.
    static int TutorialStep();
    void Subscribe();
    void Unsubscribe();
    void StartClicked(battle::Chapter* chapter) { StartPressed(chapter); }
    void RaitingClicked();
    void PatrolClicked();
    void DailyRewardClicked();
    void SettingClicked();

    MetaStateMachine& _metaStateMachine;
    battle::IGameFlow& _gameFlow;
    MainScreenUIMediator& _mainScreenUIMediator;
    AbovePanelUIMediator& _abovePanelUIMediator;
    economy::EnergyController& _energyController;
    economy::BankController& _bankController;
};

}  // namespace meta_screens
