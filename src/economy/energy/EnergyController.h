#pragma once
// The energy meter: spent on battles and the large patrol payout, refilled one unit per restore
// period on the game timer's second tick, caught up at start-up for the time the game was
// closed, and topped up by rewarded videos. Never above the cap.
#include <chrono>

#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"

namespace core {
class GlobalTimer;
}
namespace save {
class SaveSystem;
}

namespace economy {

class EnergyConfig;
class IClock;

class EnergyController final : public olm::quillon::IDisposable {
  public:
    using Clock = std::chrono::system_clock;

    QUILLON_INJECT(EnergyController, save::SaveSystem& saveSystem, core::GlobalTimer& globalTimer,
                   EnergyConfig& energyConfig, IClock& clock);
    ~EnergyController() override;
    EnergyController(const EnergyController&) = delete;
    EnergyController& operator=(const EnergyController&) = delete;

    engine::Event<int> OnEnergyValueChanged;                      // after every save of it
    engine::Event<std::chrono::seconds> OnRemainingTimerChanged;  // time to the next unit
    engine::Event<> OnEnergyFull;

    int MaxEnergyValue() const;
    int GetCurrentEnergy() const { return _currentEnergy; }
    std::chrono::seconds RemainingTime() const { return _remainingTime; }
    // Refilling: the countdown runs on the second tick.
    bool IsRefilling() const { return _isListening; }

    // Registers with CurrencyValidator::Instance(), loads the energy, catches up on the time
    // away and starts the countdown when below the cap.
    void Initialize();
    // False, changing nothing, when less than `value` is left.
    bool TrySpendEnergy(int value);
    void AddEnergyAD();

    void Dispose() override { StopListening(); }

  private:
    void AddEnergy(int value);
    void AddEnergyOffline();
    Clock::time_point LoadReference(Clock::time_point now);
    void CountDown();
    void StartListening();
    void StopListening();
    void SaveEnergy();
    void StoreLastAddTime(Clock::time_point moment);
    std::chrono::seconds RestorePeriod() const;

    save::SaveSystem& _saveSystem;
    core::GlobalTimer& _globalTimer;
    EnergyConfig& _energyConfig;
    IClock& _clock;
    int _currentEnergy = 0;
    std::chrono::seconds _remainingTime{0};
    bool _isListening = false;
};

}  // namespace economy
