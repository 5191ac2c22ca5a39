#include "play/states/BattleFlow.h"

#include "play/states/BattleState.h"
#include "play/states/BossBattleState.h"
#include "play/states/RewardCoreState.h"
#include "play/states/WaveBattleState.h"

namespace battle {

// event        raised by                      core machine        battle machine
// Begin        the game flow (a chapter)      BattleState         -
// WavesBegin   BattleState, once loaded       -                   Wave (with the chapter)
// BossWave     the wave spawner's boss wave   -                   Boss
//              (or at once, from dev tools)
// BossBeaten   BossBattleState, not the last  -                   Wave again
//              the chapter's last boss        RewardCoreState(won)
// HeroDied     BattleState                    RewardCoreState(lost)
// Ended        BattleState's exit             -                   left

void BattleFlow::Begin(Chapter* chapter) {
    _core.Enter<BattleState, Chapter*>(chapter);
}

void BattleFlow::WavesBegin(Chapter* chapter) {
    _battle.Enter<WaveBattleState, Chapter*>(chapter);
}

void BattleFlow::BossWave() {
    _battle.Enter<BossBattleState>();
}

void BattleFlow::BossBeaten(bool chapterWon) {
    if (chapterWon)
        _core.Enter<RewardCoreState, bool>(true);
    else
        _battle.Enter<WaveBattleState>();
}

void BattleFlow::HeroDied() {
    _core.Enter<RewardCoreState, bool>(false);
}

void BattleFlow::Ended() {
    _battle.Dispose();
}

}  // namespace battle
