/*
 * Restores the calendar of daily gifts from the save, offers the next day in the window and pays
 * it out when the player takes it. Initialize must run first, after the session manager has
 * settled whether this is a new day; until it succeeds there is no window handle and Show does
 * nothing. Show connects the window's clicks, and Hide or the destructor disconnects them. The
 * number of taken days doubles as the index of the offered day, and a separate flag limits the
 * player to one gift per day.
 */
#include "services/sessions/DailyReward.h"

#include <string>

#include "container/EngineObjectContainer.h"
#include "economy/bank/BankController.h"
#include "engine/log/Log.h"
#include "outlets/analytics/Analytics.h"
#include "save/SaveSystem.h"
#include "services/sessions/DailyRewardDatas.h"
#include "services/sessions/DailyRewardWindow.h"
#include "services/sessions/SessionManager.h"

namespace services {

using save::NameField;

DailyReward::DailyReward(save::SaveSystem& saveSystem, SessionManager& sessionManager,
                         DailyRewardDatas& dailyRewardDatas,
                         economy::BankController& bankController, Analytics& analytics,
                         olm::quillon::EngineObjectContainer& engineObjects)
    : _saveSystem(saveSystem),
      _sessionManager(sessionManager),
      _dailyRewardDatas(dailyRewardDatas),
      _bankController(bankController),
      _analytics(analytics),
      _engineObjects(engineObjects) {}

// The window can outlive this object, so its events must not keep pointing here.
DailyReward::~DailyReward() {
    Detach();
}

void DailyReward::Initialize() {
    DailyRewardWindow* window = nullptr;
    if (!_engineObjects.TryGetObject(window)) return;
    const int days = static_cast<int>(_dailyRewardDatas.DailyRewardDataList.size());
    if (window->DayCount() < days) {
        engine::Log::Error("DailyReward: the window has " + std::to_string(window->DayCount()) +
                           " day tiles for a calendar of " + std::to_string(days) + " days");
        return;
    }
    // The handle is stored only after the tile check, so a window with 5 tiles for 7 days leaves
    // this object uninitialized.
    _dailyrewardWindow = window;
    // The flag is cleared before it is read back, otherwise yesterday's gift would block today's.
    if (_sessionManager.IsNewDay()) _saveSystem.SetValue(NameField::DailyRewardRecieved, false);
    _rewardRecieved = _saveSystem.GetValue<bool>(NameField::DailyRewardRecieved).value_or(false);
    LoadCalendar();
    std::vector<int> amounts;
    for (const DailyRewardData& day : _dailyRewardDatas.DailyRewardDataList)
        amounts.push_back(day.rewardCurency);
    window->SetDayAmounts(amounts);
    CheckCalendar(*window);
}

// One flag per calendar day: a stored list of another length (the calendar was re-authored)
// is cut or padded with untaken days and stored so.
void DailyReward::LoadCalendar() {
    const std::size_t days = _dailyRewardDatas.DailyRewardDataList.size();
    auto stored = _saveSystem.GetValue<std::vector<bool>>(NameField::DailyReward);
    if (!stored || stored->empty()) {
        ResetCalendar();
        return;
    }
    _recievedReward = std::move(*stored);
    if (_recievedReward.size() != days) {
        _recievedReward.resize(days, false);
        SaveCalendar();
    }
}

// Copies the saved flags into the calendar data, marks the taken tiles and counts them. Using the
// count as the next index relies on taken days having no gaps: flags {true, true, false} give 2,
// the third day. TakeReward keeps this by setting the flag at that index.
void DailyReward::CheckCalendar(DailyRewardWindow& window) {
    _nubmerTakedReward = 0;
    for (std::size_t i = 0; i < _recievedReward.size(); ++i) {
        _dailyRewardDatas.DailyRewardDataList[i].rewardRecived = _recievedReward[i];
        if (!_recievedReward[i]) continue;
        ++_nubmerTakedReward;
        window.SetRecivedDR(static_cast<int>(i));
    }
    // With all days taken the calendar starts over at index 0. This also covers a shortened
    // calendar: 6 taken of 7, cut to 5 days, is a full one.
    if (_nubmerTakedReward == static_cast<int>(_recievedReward.size())) {
        ResetCalendar();
        _nubmerTakedReward = 0;
    }
    // If today's gift was already taken, no day is offered after a restart.
    if (!_rewardRecieved) window.UpdateButtons(_nubmerTakedReward);
}

void DailyReward::ResetCalendar() {
    _recievedReward.assign(_dailyRewardDatas.DailyRewardDataList.size(), false);
    for (DailyRewardData& day : _dailyRewardDatas.DailyRewardDataList) day.rewardRecived = false;
    SaveCalendar();
}

void DailyReward::Show() {
    DailyRewardWindow* window = _dailyrewardWindow.Get();
    if (!window) return;
    window->Show();
    // Removing before adding keeps a single subscription when Show is called twice; a doubled one
    // would relay each click twice.
    window->OnCloseButtonClicked.Remove<&DailyReward::CloseClicked>(this);
    window->OnCloseButtonClicked.Add<&DailyReward::CloseClicked>(this);
    window->OnTakeDailyRewardClicked.Remove<&DailyReward::TakeReward>(this);
    window->OnTakeDailyRewardClicked.Add<&DailyReward::TakeReward>(this);
}

void DailyReward::Hide() {
    Detach();
    DailyRewardWindow* window = _dailyrewardWindow.Get();
    if (window && window->IsShown()) window->Hide();
}

void DailyReward::Detach() {
    DailyRewardWindow* window = _dailyrewardWindow.Get();
    if (!window) return;
    window->OnCloseButtonClicked.Remove<&DailyReward::CloseClicked>(this);
    window->OnTakeDailyRewardClicked.Remove<&DailyReward::TakeReward>(this);
}

// Pays the offered day once. The count is not advanced, so the next day is offered only after
// Initialize runs again.
void DailyReward::TakeReward() {
    if (_rewardRecieved) return;
    const auto index = static_cast<std::size_t>(_nubmerTakedReward);
    // Also covers an empty calendar, where index 0 is already out of range.
    if (index >= _recievedReward.size()) return;
    _rewardRecieved = true;
    _recievedReward[index] = true;
    DailyRewardData& day = _dailyRewardDatas.DailyRewardDataList[index];
    day.rewardRecived = true;
    _bankController.RecieveEmeralds(day.rewardCurency);
    _analytics.DailyReward(false);
    // Both values are needed: the list tells which day comes next, the flag that today's gift is
    // gone.
    SaveCalendar();
    _saveSystem.SetValue(NameField::DailyRewardRecieved, _rewardRecieved);
}

void DailyReward::SaveCalendar() {
    _saveSystem.SetValue(NameField::DailyReward, _recievedReward);
}

}  // namespace services
