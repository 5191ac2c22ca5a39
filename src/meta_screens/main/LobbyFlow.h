#pragma once
// The lobby's flow as one table: which screen state each button or back press leads to. The
// screens ask through MetaStateMachine::Open; only this class enters the lobby's screens.
#include "container/Inject.h"
#include "meta_screens/main/LobbyScreen.h"

namespace meta_screens {

class DungeonsStateMachine;
class MetaStateMachine;

class LobbyFlow final {
  public:
    QUILLON_INJECT(LobbyFlow, MetaStateMachine& machine, DungeonsStateMachine& dungeons);
    ~LobbyFlow();
    LobbyFlow(const LobbyFlow&) = delete;
    LobbyFlow& operator=(const LobbyFlow&) = delete;

  private:
    void Open(LobbyScreen screen);

    MetaStateMachine& _machine;
    DungeonsStateMachine& _dungeons;
};

}  // namespace meta_screens
