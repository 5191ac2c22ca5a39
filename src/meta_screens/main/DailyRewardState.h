#pragma once
// The lobby shows the daily calendar; its close button returns to the main screen.
#include "container/Inject.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "states/IState.h"

namespace services {

class DailyReward;

class DailyRewardState final : public meta_screens::IMetaState, public olm::states::IState {
  public:
    QUILLON_INJECT(DailyRewardState, DailyReward& dailyReward,
                   meta_screens::MetaStateMachine& metaStateMachine);
    ~DailyRewardState() override;
    DailyRewardState(const DailyRewardState&) = delete;
    DailyRewardState& operator=(const DailyRewardState&) = delete;

    void Enter() override;
    void Exit() override;

  private:
    void CloseClicked();

    DailyReward& _dailyReward;
    meta_screens::MetaStateMachine& _metaStateMachine;
};

}  // namespace services
