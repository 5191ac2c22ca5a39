#pragma once
// The calendar of consecutive daily emerald gifts: one day may be taken per calendar day of
// the device, strictly in order; when every day is taken the calendar starts over.
#include <vector>

#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"

namespace economy {
class BankController;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace save {
class SaveSystem;
}

namespace services {

class Analytics;
class DailyRewardDatas;
class DailyRewardWindow;
class SessionManager;

class DailyReward {
  public:
    QUILLON_INJECT(DailyReward, save::SaveSystem& saveSystem, SessionManager& sessionManager,
                   DailyRewardDatas& dailyRewardDatas, economy::BankController& bankController,
                   Analytics& analytics, olm::quillon::EngineObjectContainer& engineObjects);
    ~DailyReward();
    DailyReward(const DailyReward&) = delete;
    DailyReward& operator=(const DailyReward&) = delete;

    engine::Event<> OnCloseButtonClicked_Mediator;

    // Without the window (or with fewer day tiles than calendar days) nothing is loaded,
    // shown or given.
    void Initialize();
    void Show();
    void Hide();

    bool IsInitialized() const { return _dailyrewardWindow.Get() != nullptr; }
    bool RewardRecieved() const { return _rewardRecieved; }
    // Days taken at start-up: the index of the day offered.
    int NumberTakedReward() const { return _nubmerTakedReward; }
    const std::vector<bool>& RecievedReward() const { return _recievedReward; }

  private:
    void LoadCalendar();
    void CheckCalendar(DailyRewardWindow& window);
    void ResetCalendar();
    void TakeReward();
    void CloseClicked() { OnCloseButtonClicked_Mediator.Invoke(); }
    void Detach();
    void SaveCalendar();

    save::SaveSystem& _saveSystem;
    SessionManager& _sessionManager;
    DailyRewardDatas& _dailyRewardDatas;
    economy::BankController& _bankController;
    Analytics& _analytics;
    olm::quillon::EngineObjectContainer& _engineObjects;
    engine::Handle<DailyRewardWindow> _dailyrewardWindow;
    std::vector<bool> _recievedReward;
    bool _rewardRecieved = false;
    int _nubmerTakedReward = 0;
};

}  // namespace services
