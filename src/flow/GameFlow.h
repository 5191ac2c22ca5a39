#pragma once
// The game's top-level flow as one table: the event each state raises and the state it leads
// to. States below the flow raise events through battle::IGameFlow; only this class enters
// the game states.
#include "container/Inject.h"
#include "play/states/IGameFlow.h"
#include "states/GameStateMachine.h"

namespace flow {

class GameFlow final : public battle::IGameFlow {
  public:
    QUILLON_INJECT(GameFlow, olm::states::GameStateMachine& machine) : _machine(machine) {}

    // The process started: load the saves and the lobby.
    void Started();
    void Loaded() override;
    bool ChapterChosen(battle::Chapter* chapter) override;
    void BattleLeft() override;
    bool InBattle() const override;

  private:
    olm::states::GameStateMachine& _machine;
};

}  // namespace flow
