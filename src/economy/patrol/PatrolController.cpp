#include "economy/patrol/PatrolController.h"

#include <algorithm>

#include "economy/energy/IClock.h"
#include "economy/inventory/INewDaySource.h"
#include "save/LocalDateTime.h"
#include "save/SaveSystem.h"

namespace economy {

using save::NameField;

PatrolController::PatrolController(save::SaveSystem& saveSystem, IClock& clock)
    : _saveSystem(saveSystem), _clock(clock) {}

void PatrolController::Initialize() {
    LoadPatrolData();
    _patrolTime = SinceLastReward();
}

// The counters also renew on the first run, which is the first start of a day: a new player
// gets their three claims of each kind like everyone else.
void PatrolController::LoadPatrolData() {
    _showedAd = _saveSystem.GetNumber(NameField::ShowedAdInPatrol, 0, DailyClaims, 0);
    _takenEnergyPatrol = _saveSystem.GetNumber(NameField::TakenEnergyPatrol, 0, DailyClaims, 0);
    const bool isNewDay = _newDaySource && _newDaySource->IsNewDay();
    if (isNewDay) {
        _showedAd = DailyClaims;
        _takenEnergyPatrol = DailyClaims;
    }
    std::optional<save::LocalDateTime> stored;
    if (!_saveSystem.Check_IsNullOrEmpty(NameField::LastPatrolRewardTime))
        stored = _saveSystem.GetValue<save::LocalDateTime>(NameField::LastPatrolRewardTime);
    if (!stored) {
        // First run, or a text that is no date-time (reported by the save system): start over.
        _lastPatrolRewardTime = _clock.Now() - FirstRunTime;
        Store();
        return;
    }
    _lastPatrolRewardTime = stored->TimePoint();
    if (isNewDay) Store();
}

PatrolController::Clock::duration PatrolController::CalculatePatrolTime() {
    if (_patrolTime > RefreshLimit) return _patrolTime;
    _patrolTime = SinceLastReward();
    return _patrolTime;
}

void PatrolController::SetLastPatrolRewardTime() {
    _lastPatrolRewardTime = _clock.Now();
    _patrolTime = Clock::duration::zero();
    Store();
}

void PatrolController::EnergyPatrolTaken() {
    if (_takenEnergyPatrol <= 0) return;
    --_takenEnergyPatrol;
    Store();
}

void PatrolController::PatrolAdShowed() {
    if (_showedAd <= 0) return;
    --_showedAd;
    Store();
}

PatrolController::Clock::duration PatrolController::SinceLastReward() const {
    return std::max(Clock::duration::zero(), _clock.Now() - _lastPatrolRewardTime);
}

void PatrolController::Store() {
    _saveSystem.SetValue(NameField::LastPatrolRewardTime,
                         save::LocalDateTime::FromTimePoint(_lastPatrolRewardTime));
    _saveSystem.SetValue(NameField::ShowedAdInPatrol, _showedAd);
    _saveSystem.SetValue(NameField::TakenEnergyPatrol, _takenEnergyPatrol);
}

}  // namespace economy
