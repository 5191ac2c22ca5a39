/*
 * Shows the daily calendar on Enter and hides it on Exit, listening for its close button in
 * between and answering it by asking the lobby for the camp.
 */
#include "meta_screens/main/DailyRewardState.h"

#include "meta_screens/main/MetaStateMachine.h"
#include "services/sessions/DailyReward.h"

namespace services {

DailyRewardState::DailyRewardState(DailyReward& dailyReward,
                                   meta_screens::MetaStateMachine& metaStateMachine)
    : _dailyReward(dailyReward), _metaStateMachine(metaStateMachine) {}

DailyRewardState::~DailyRewardState() {
    _dailyReward.OnCloseButtonClicked_Mediator.Remove<&DailyRewardState::CloseClicked>(this);
}

void DailyRewardState::Enter() {
    _dailyReward.Show();
    // Removing first keeps a single handler if Enter runs twice without Exit, so one click asks
    // once.
    _dailyReward.OnCloseButtonClicked_Mediator.Remove<&DailyRewardState::CloseClicked>(this);
    _dailyReward.OnCloseButtonClicked_Mediator.Add<&DailyRewardState::CloseClicked>(this);
}

void DailyRewardState::Exit() {
    _dailyReward.OnCloseButtonClicked_Mediator.Remove<&DailyRewardState::CloseClicked>(this);
    _dailyReward.Hide();
}

void DailyRewardState::CloseClicked() {
    _metaStateMachine.Open(meta_screens::LobbyScreen::Camp);
}

}  // namespace services
