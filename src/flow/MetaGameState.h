#pragma once
// The lobby: the panel above, the main screen and the meta sub-machines. Entered again after
// every battle, so entering rebuilds the lobby. Where developer tools are shown, the
// developer's chapter choice stays live behind the main screen's developer button (its
// battles spend no energy).
#include "container/EngineObjectContainer.h"
#include "container/Inject.h"
#include "states/GameStateMachine.h"
#include "states/IState.h"

namespace battle {
class BattleHudMediator;
class ChapterChoiceWindow;
class DeveloperPanel;
}  // namespace battle
namespace meta_screens {
class AbovePanelStateMachine;
class AbovePanelUIMediator;
class MainScreenUIMediator;
class LobbyFlow;
class MetaStateMachine;
}  // namespace meta_screens
namespace services {
class PlayerInfoStateMachine;
class RatingStateMachine;
}  // namespace services

namespace flow {

class MetaGameState final : public olm::states::IGameState, public olm::states::IState {
  public:
    QUILLON_INJECT(MetaGameState, olm::quillon::EngineObjectContainer& engineObjects,
                   battle::BattleHudMediator& battleHudMediator,
                   battle::DeveloperPanel& developerPanel,
                   meta_screens::AbovePanelUIMediator& abovePanelUIMediator,
                   meta_screens::MainScreenUIMediator& mainScreenUIMediator,
                   meta_screens::AbovePanelStateMachine& abovePanelStateMachine,
                   meta_screens::MetaStateMachine& metaStateMachine,
                   services::RatingStateMachine& ratingStateMachine,
                   services::PlayerInfoStateMachine& playerInfoStateMachine,
                   meta_screens::LobbyFlow& lobbyFlow)
        : _engineObjects(engineObjects),
          _battleHudMediator(battleHudMediator),
          _developerPanel(developerPanel),
          _abovePanelUIMediator(abovePanelUIMediator),
          _mainScreenUIMediator(mainScreenUIMediator),
          _abovePanelStateMachine(abovePanelStateMachine),
          _metaStateMachine(metaStateMachine),
          _ratingStateMachine(ratingStateMachine),
          _playerInfoStateMachine(playerInfoStateMachine),
          _lobbyFlow(lobbyFlow) {}

    void Enter() override;
    void Exit() override;
    int EnterCount() const { return _enterCount; }

    // Shows or hides the developer's chapter choice over the lobby.
    void ToggleDeveloperChoice();
    bool IsDeveloperChoiceVisible() const { return _developerChoiceVisible; }

  private:
    void PrepareDeveloperChoice();
    void ReleaseDeveloperChoice();
    void SetDeveloperChoiceAlpha();
    void ChapterChosen(int chapterNumber);
    void PlayerInfoClicked();

    olm::quillon::EngineObjectContainer& _engineObjects;
    battle::BattleHudMediator& _battleHudMediator;
    battle::DeveloperPanel& _developerPanel;
    meta_screens::AbovePanelUIMediator& _abovePanelUIMediator;
    meta_screens::MainScreenUIMediator& _mainScreenUIMediator;
    meta_screens::AbovePanelStateMachine& _abovePanelStateMachine;
    meta_screens::MetaStateMachine& _metaStateMachine;
    services::RatingStateMachine& _ratingStateMachine;
    services::PlayerInfoStateMachine& _playerInfoStateMachine;
    // Exists while the lobby can be entered: it answers the screens' Open.
    [[maybe_unused]] meta_screens::LobbyFlow& _lobbyFlow;
    battle::ChapterChoiceWindow* _chapterChoice = nullptr;
    bool _developerChoiceVisible = false;
    int _enterCount = 0;
};

}  // namespace flow
