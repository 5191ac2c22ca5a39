#pragma once
// The lobby: the main screen, the panel above it and the meta sub-machines. Entered again
// after every battle, so entering rebuilds the lobby. Until the main screen exists, the
// developer panel's chapter choice stands in for its start button.
#include "container/EngineObjectContainer.h"
#include "container/Inject.h"
#include "states/GameStateMachine.h"
#include "states/IState.h"

namespace battle {
class BattleHudMediator;
class ChapterChoiceWindow;
class DeveloperPanel;
}  // namespace battle

namespace flow {

class MetaGameState final : public olm::states::IGameState, public olm::states::IState {
  public:
    QUILLON_INJECT(MetaGameState, olm::quillon::EngineObjectContainer& engineObjects,
                   battle::BattleHudMediator& battleHudMediator,
                   battle::DeveloperPanel& developerPanel)
        : _engineObjects(engineObjects),
          _battleHudMediator(battleHudMediator),
          _developerPanel(developerPanel) {}

    void Enter() override;
    void Exit() override;
    int EnterCount() const { return _enterCount; }

  private:
    void ChapterChosen(int chapterNumber);

    olm::quillon::EngineObjectContainer& _engineObjects;
    battle::BattleHudMediator& _battleHudMediator;
    battle::DeveloperPanel& _developerPanel;
    battle::ChapterChoiceWindow* _chapterChoice = nullptr;
    int _enterCount = 0;
};

}  // namespace flow
