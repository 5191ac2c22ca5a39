/*
 * Declares the state that takes over once a battle is decided, with the outcome as its payload:
 * true for a win, false for a loss. The result and the battle's chapter are recorded on entry and
 * stay readable through the accessors, even after the exit, until the next entry replaces them.
 */
#pragma once
// The end of a battle: pays the reward, shows the result window and returns to the lobby on
// its OK button.
#include "container/Inject.h"
#include "states/CoreStateMachine.h"
#include "states/GameStateMachine.h"
#include "states/IPayloadedState.h"

namespace battle {

class Chapter;
class ChapterProgressController;
class CompleteWindowMediator;
class MonstersController;
class RewardController;
class WaveSpawnController;

class RewardCoreState final : public olm::states::ICoreState,
                              public olm::states::IPayloadedState<bool> {
  public:
    QUILLON_INJECT(RewardCoreState, olm::states::GameStateMachine& gameStateMachine,
                   RewardController& rewardController,
                   CompleteWindowMediator& completeWindowMediator,
                   MonstersController& monstersController, WaveSpawnController& waveSpawnController,
                   ChapterProgressController& chapterProgressController)
        : _gameStateMachine(gameStateMachine),
          _rewardController(rewardController),
          _completeWindowMediator(completeWindowMediator),
          _monstersController(monstersController),
          _waveSpawnController(waveSpawnController),
          _chapterProgressController(chapterProgressController) {}

    // Needs the spawner to still hold the finished battle's chapter, since it is read from there.
    void Enter(bool isWin) override;
    void Exit() override;

    bool IsWin() const { return _isWin; }
    // Null before the first entry, and afterwards too if the spawner had no chapter; the state
    // does not own it.
    Chapter* BattleChapter() const { return _chapter; }

  private:
    void OkClicked();

    olm::states::GameStateMachine& _gameStateMachine;
    RewardController& _rewardController;
    CompleteWindowMediator& _completeWindowMediator;
    MonstersController& _monstersController;
    WaveSpawnController& _waveSpawnController;
    ChapterProgressController& _chapterProgressController;
    Chapter* _chapter = nullptr;
    bool _isWin = false;
};

}  // namespace battle
