/*
 * Takes the battle's outcome as its payload and keeps it, with the chapter played, for readers of
 * the state. The work is done by controllers it only refers to, and leaving goes through the game
 * flow, not by entering the next state here.
 */
#pragma once
// The end of a battle: pays the reward, shows the result window and returns to the lobby on
// its OK button.
#include "container/Inject.h"
#include "play/states/IGameFlow.h"
#include "states/CoreStateMachine.h"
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
    // The controllers are held as references, so they must outlive this state.
    QUILLON_INJECT(RewardCoreState, battle::IGameFlow& gameFlow, RewardController& rewardController,
                   CompleteWindowMediator& completeWindowMediator,
                   MonstersController& monstersController, WaveSpawnController& waveSpawnController,
                   ChapterProgressController& chapterProgressController)
        : _gameFlow(gameFlow),
          _rewardController(rewardController),
          _completeWindowMediator(completeWindowMediator),
          _monstersController(monstersController),
          _waveSpawnController(waveSpawnController),
          _chapterProgressController(chapterProgressController) {}

    void Enter(bool isWin) override;
    void Exit() override;

    bool IsWin() const { return _isWin; }
    // Null before the first Enter, or when the spawner has no current chapter. Exit does not clear
    // it, so it names the last battle's chapter until the next Enter.
    Chapter* BattleChapter() const { return _chapter; }

  private:
    void OkClicked();

    battle::IGameFlow& _gameFlow;
    RewardController& _rewardController;
    CompleteWindowMediator& _completeWindowMediator;
    MonstersController& _monstersController;
    WaveSpawnController& _waveSpawnController;
    ChapterProgressController& _chapterProgressController;
    Chapter* _chapter = nullptr;
    bool _isWin = false;
};

}  // namespace battle
