#pragma once
// The battle's pause flow as one table: what interrupts play (the pause button, a level-up
// offer, a chest reward, the tutorial), what waits while another window holds the game, and
// what resumes play. The battle and the pause states raise these events; only this class
// enters the pause states.
#include "container/Inject.h"
#include "play/pause/PauseStateMachine.h"

namespace battle {
class IChest;
}

namespace skills {

class PauseFlow final {
  public:
    QUILLON_INJECT(PauseFlow, PauseStateMachine& machine);
    ~PauseFlow();
    PauseFlow(const PauseFlow&) = delete;
    PauseFlow& operator=(const PauseFlow&) = delete;

    // The battle starts: play.
    void Started();
    // A player's first battle: the tutorial holds the game.
    void TutorialDue();
    void PausePressed();
    void LevelUp();
    void ChestOpened(battle::IChest& chest);
    // Once a frame: a level-up or chest that waited for play is delivered now.
    void DeliverWaiting();
    // The battle ended: nothing waits any more.
    void Clear();

    PauseStateMachine& Machine() { return _machine; }

  private:
    // Raised by a pause state when its window is done.
    void Done();

    PauseStateMachine& _machine;
    battle::IChest* _waitingChest = nullptr;  // chests live until the next battle's start
    int _waitingLevelUps = 0;
};

}  // namespace skills
