#pragma once
// The battle's flow as one table, over its two machines: the core machine (the battle, then its
// result) and the battle machine inside it (waves, then a boss fight, then waves again).
#include "container/Inject.h"
#include "play/states/BattleStateMachine.h"
#include "play/states/IBattleFlow.h"
#include "states/CoreStateMachine.h"

namespace battle {

class BattleFlow final : public IBattleFlow {
  public:
    QUILLON_INJECT(BattleFlow, olm::states::CoreStateMachine& core, BattleStateMachine& battle)
        : _core(core), _battle(battle) {}

    // A chapter was chosen: its battle loads and starts.
    void Begin(Chapter* chapter);
    void WavesBegin(Chapter* chapter) override;
    void BossWave() override;
    void BossBeaten(bool chapterWon) override;
    void HeroDied() override;
    void Ended() override;

  private:
    olm::states::CoreStateMachine& _core;
    BattleStateMachine& _battle;
};

}  // namespace battle
