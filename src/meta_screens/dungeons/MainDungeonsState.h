/*
 * Declares the state that the dungeons screen starts in. It reaches the window only through the
 * mediator, and holds the machine it belongs to so that its handler can move that machine on.
 */
#pragma once
// The dungeon list; choosing the rating dungeon opens its window.
#include "container/Inject.h"
#include "meta_screens/dungeons/DungeonsButtonType.h"
#include "meta_screens/dungeons/DungeonsStateMachine.h"
#include "states/IState.h"

namespace meta_screens {

class DungeonsUIMediator;

class MainDungeonsState final : public IDungeonState, public olm::states::IState {
  public:
    QUILLON_INJECT(MainDungeonsState, DungeonsUIMediator& dungeonsUIMediator,
                   DungeonsStateMachine& dungeonsStateMachine)
        : _dungeonsUIMediator(dungeonsUIMediator), _dungeonsStateMachine(dungeonsStateMachine) {}

    void Enter() override;
    void Exit() override;

  private:
    void DungeonSelected(DungeonsButtonType type);

    // Both are borrowed references, so the mediator and the machine must outlive this state.
    DungeonsUIMediator& _dungeonsUIMediator;
    DungeonsStateMachine& _dungeonsStateMachine;
};

}  // namespace meta_screens
