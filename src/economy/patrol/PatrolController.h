#pragma once
// The idle patrol: when it last paid out, the patrol time since, and the energy and video
// five-hour claims left today (three of each, renewed at the first start of a day).
#include <chrono>

#include "container/Inject.h"

namespace save {
class SaveSystem;
}

namespace economy {

class IClock;
class INewDaySource;

class PatrolController {
  public:
    using Clock = std::chrono::system_clock;

    static constexpr int DailyClaims = 3;
    // The patrol time a running game stops refreshing at.
    static constexpr std::chrono::minutes RefreshLimit{1439};
    // A first run starts this long ago, so a new player can claim at once.
    static constexpr std::chrono::minutes FirstRunTime{10};

    QUILLON_INJECT(PatrolController, save::SaveSystem& saveSystem, IClock& clock);

    // The new-day answer of this start; the entry point sets the session manager.
    void SetNewDaySource(const INewDaySource* newDaySource) { _newDaySource = newDaySource; }

    void Initialize();
    // Refreshed from the clock while at most RefreshLimit; once above it, kept as it was.
    Clock::duration CalculatePatrolTime();
    void SetLastPatrolRewardTime();
    void EnergyPatrolTaken();
    void PatrolAdShowed();

    // Never negative: a clock moved back before the last claim shows no patrol time (and
    // pays nothing) until it has passed that claim again.
    Clock::duration PatrolTime() const { return _patrolTime; }
    Clock::time_point LastPatrolRewardTime() const { return _lastPatrolRewardTime; }
    int ShowedAd() const { return _showedAd; }
    int TakenEnergyPatrol() const { return _takenEnergyPatrol; }

  private:
    void LoadPatrolData();
    Clock::duration SinceLastReward() const;
    void Store();

    save::SaveSystem& _saveSystem;
    IClock& _clock;
    const INewDaySource* _newDaySource = nullptr;
    Clock::time_point _lastPatrolRewardTime{};
    Clock::duration _patrolTime{};
    int _showedAd = DailyClaims;
    int _takenEnergyPatrol = DailyClaims;
};

}  // namespace economy
