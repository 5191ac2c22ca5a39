/*
 * Refills the meter by two clocks: the second tick counts _remainingTime down while the game runs,
 * and the saved LastEnergyAddTime tells at start-up how many periods passed on the wall clock.
 * Both ways, and the videos, end in AddEnergy, which applies the cap, stops the countdown when
 * full and saves. Spending from a full meter starts the countdown again. Initialize has to run
 * first, since it loads the value the other calls work on.
 */
#include "economy/energy/EnergyController.h"

#include <cstdint>
#include <optional>
#include <string>

#include "core/GlobalTimer.h"
#include "core/WholeNumber.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/energy/IClock.h"
#include "engine/log/Log.h"
#include "save/LocalDateTime.h"
#include "save/SaveSystem.h"

namespace economy {

using save::NameField;
using std::chrono::seconds;

namespace {

constexpr seconds OneSecond{1};

}  // namespace

EnergyController::EnergyController(save::SaveSystem& saveSystem, core::GlobalTimer& globalTimer,
                                   EnergyConfig& energyConfig, IClock& clock)
    : _saveSystem(saveSystem),
      _globalTimer(globalTimer),
      _energyConfig(energyConfig),
      _clock(clock) {}

EnergyController::~EnergyController() {
    // The tick event was given a pointer to this object, so it has to let go before the object is
    // destroyed.
    StopListening();
}

int EnergyController::MaxEnergyValue() const {
    return _energyConfig.MaxEnergyValue();
}

void EnergyController::Initialize() {
    if (CurrencyValidator* validator = CurrencyValidator::Instance())
        validator->SetEnergyController(this);
    else
        engine::Log::Error("EnergyController: no CurrencyValidator in the scene to register with");
    _currentEnergy =
        _saveSystem.GetNumber(NameField::CurrentEnergy, 0, MaxEnergyValue(), _currentEnergy);
    AddEnergyOffline();
    // Decided after the catch-up, which may have filled the meter.
    if (_currentEnergy < MaxEnergyValue()) StartListening();
}

bool EnergyController::TrySpendEnergy(int value) {
    if (_currentEnergy < value) return false;
    // Leaving the full state starts a new period, while a spend during a refill keeps the
    // countdown already running. The test precedes the subtraction, which would hide that the
    // meter was full.
    if (_currentEnergy == MaxEnergyValue()) {
        StartListening();
        _remainingTime = RestorePeriod();
        OnRemainingTimerChanged.Invoke(_remainingTime);
    }
    _currentEnergy -= value;
    StoreLastAddTime(_clock.Now());
    SaveEnergy();
    return true;
}

void EnergyController::AddEnergyAD() {
    AddEnergy(_energyConfig.AddEnergyFromAdValue());
}

// An overshoot is cut: 18 + 5 with a cap of 20 gives 20. OnEnergyFull fires on each call that ends
// at the cap, even if the meter was full before, and comes ahead of OnEnergyValueChanged.
void EnergyController::AddEnergy(int value) {
    const int cap = MaxEnergyValue();
    if (_currentEnergy < cap) _currentEnergy += value;
    if (_currentEnergy >= cap) {
        StopListening();
        _currentEnergy = cap;
        OnEnergyFull.Invoke();
    }
    SaveEnergy();
}

// The stored time is the reference the periods are counted from. Paid periods move it forward
// (keeping the part of a period already waited), so a later start never pays them again.
void EnergyController::AddEnergyOffline() {
    if (_saveSystem.Check_IsNullOrEmpty(NameField::LastEnergyAddTime)) {
        AddEnergy(MaxEnergyValue());  // first run: nothing has ever been spent
        return;
    }
    const Clock::time_point now = _clock.Now();
    const Clock::time_point reference = LoadReference(now);
    // Saturation keeps the seconds, and so the number of periods, within an int.
    const std::int64_t elapsed = core::ToWholeNumber(
        static_cast<double>(std::chrono::duration_cast<seconds>(now - reference).count()));
    const std::int64_t period = RestorePeriod().count();
    // With a period of 600 s and 1500 s away, 2 periods are paid, the reference moves 1200 s
    // forward and 3 * 600 - 1500 = 300 s remain to the next unit.
    const auto periods = static_cast<int>(elapsed / period);
    if (periods > 0) StoreLastAddTime(reference + periods * RestorePeriod());
    // Called for 0 periods too, which still saves the loaded value and tells the listeners.
    AddEnergy(periods);
    if (_currentEnergy < MaxEnergyValue())
        _remainingTime = seconds((periods + 1) * period - elapsed);
}

// A reference that does not parse, or lies in the future (the clock was moved back), restarts
// from now: nothing is added, the energy held is kept, and later starts count from here.
EnergyController::Clock::time_point EnergyController::LoadReference(Clock::time_point now) {
    // Text that is not a JSON string is reported by the save system with what it found.
    const std::optional<std::string> text =
        _saveSystem.GetValue<std::string>(NameField::LastEnergyAddTime);
    const std::optional<save::LocalDateTime> stored =
        text ? save::LocalDateTime::Parse(*text) : std::nullopt;
    // The empty case is ruled out first; a parsed time implies that the text exists, so the next
    // branch may dereference both.
    if (!stored) {
        engine::Log::Warning("EnergyController: LastEnergyAddTime does not hold a date and time (" +
                             text.value_or("not text") + "); counting from now");
    } else if (stored->TimePoint() > now) {
        engine::Log::Warning("EnergyController: LastEnergyAddTime " + *text +
                             " is later than now (clock moved back); counting from now");
    } else {
        return stored->TimePoint();
    }
    StoreLastAddTime(now);
    return now;
}

void EnergyController::CountDown() {
    // The tick that reaches 0 only announces it; the unit is paid on the following tick.
    if (_remainingTime > seconds(0)) {
        _remainingTime -= OneSecond;
        OnRemainingTimerChanged.Invoke(_remainingTime);
        return;
    }
    AddEnergy(1);
    // Moves the reference along with the unit paid, so the next start does not pay for the same
    // period again.
    StoreLastAddTime(_clock.Now());
    if (_currentEnergy >= MaxEnergyValue())
        StopListening();
    else
        _remainingTime = RestorePeriod();
}

void EnergyController::StartListening() {
    // Removing first keeps a single subscription when the countdown already runs; two would take
    // off two seconds per tick.
    _globalTimer.OnSecondTick.Remove<&EnergyController::CountDown>(this);
    _globalTimer.OnSecondTick.Add<&EnergyController::CountDown>(this);
    _isListening = true;
}

void EnergyController::StopListening() {
    _globalTimer.OnSecondTick.Remove<&EnergyController::CountDown>(this);
    _isListening = false;
}

void EnergyController::SaveEnergy() {
    _saveSystem.SetValue(NameField::CurrentEnergy, _currentEnergy);
    OnEnergyValueChanged.Invoke(_currentEnergy);
}

void EnergyController::StoreLastAddTime(Clock::time_point moment) {
    _saveSystem.SetValue(NameField::LastEnergyAddTime, save::LocalDateTime::FromTimePoint(moment));
}

seconds EnergyController::RestorePeriod() const {
    return std::chrono::minutes(_energyConfig.EnergyRestoreTime());
}

}  // namespace economy
