#pragma once
// One battle of a chapter, run by the core state machine.
#include "container/Inject.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"
#include "states/IPayloadedState.h"

namespace battle {
class BattleFlow;
class Chapter;
}  // namespace battle

namespace flow {

class CoreGameState final : public olm::states::IGameState,
                            public olm::states::IPayloadedState<battle::Chapter*> {
  public:
    QUILLON_INJECT(CoreGameState, olm::states::CoreStateMachine& coreStateMachine,
                   battle::BattleFlow& battleFlow)
        : _coreStateMachine(coreStateMachine), _battleFlow(battleFlow) {}

    // Enters the battle with this same chapter.
    void Enter(battle::Chapter* chapter) override;
    // Exits whatever core state is current (the battle or its reward).
    void Exit() override;
    battle::Chapter* CurrentChapter() const { return _chapter; }

  private:
    olm::states::CoreStateMachine& _coreStateMachine;
    battle::BattleFlow& _battleFlow;
    battle::Chapter* _chapter = nullptr;
};

}  // namespace flow
