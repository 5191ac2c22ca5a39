#pragma once
// What the battle's states report to the battle's flow: waves began, a boss wave came, the boss
// fell, the hero died. They raise these instead of entering the next state; play/states/
// BattleFlow holds the table.
namespace battle {

class Chapter;

class IBattleFlow {
  public:
    virtual ~IBattleFlow() = default;
    virtual void WavesBegin(Chapter* chapter) = 0;
    virtual void BossWave() = 0;
    // chapterWon: the last boss of the chapter fell.
    virtual void BossBeaten(bool chapterWon) = 0;
    virtual void HeroDied() = 0;
    // The battle is over: the wave machine is left.
    virtual void Ended() = 0;
};

}  // namespace battle
