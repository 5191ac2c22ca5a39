#pragma once
// The dungeons screen's two views: the dungeon list (MainDungeonsState) and the rating dungeon
// window (RaitingDungeonsState). Not ticked; the dungeons meta state drives it.
#include "container/Inject.h"
#include "states/StateMachineEx.h"

namespace meta_screens {

// Marker of the dungeons screen's states.
class IDungeonState {
  public:
    virtual ~IDungeonState() = default;
};

class DungeonsStateMachine final : public olm::states::StateMachineEx<IDungeonState> {
  public:
    QUILLON_INJECT(DungeonsStateMachine, olm::states::IStateFactory& stateFactory)
        : olm::states::StateMachineEx<IDungeonState>(stateFactory) {}
};

}  // namespace meta_screens
