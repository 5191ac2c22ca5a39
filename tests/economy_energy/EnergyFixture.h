#pragma once
// An energy controller on a started save system, with a wall clock the test sets, the
// content's tuning (cap 30, 5-minute periods, 10 per video) and every energy event recorded.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ConfigReader.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/energy/EnergyController.h"
#include "economy/energy/IClock.h"
#include "engine/scene/GameObject.h"
#include "save/LocalDateTime.h"
#include "save/SaveFixture.h"

namespace economy::testing {

using std::chrono::seconds;

class ManualClock final : public IClock {
  public:
    std::chrono::system_clock::time_point Now() const override { return Moment; }
    std::chrono::system_clock::time_point Moment =
        std::chrono::sys_days(std::chrono::year(2024) / 5 / 1) + std::chrono::hours(12);
};

struct EnergyEvents {
    std::vector<int> Values;
    std::vector<seconds> Remaining;
    int Full = 0;
};

class EnergyFixture : public save::testing::SaveFixture {
  protected:
    EnergyFixture() {
        _validator = &_scene.CreateGameObject("Validator").AddComponent<CurrencyValidator>();
        content::ConfigReader reader = content::ConfigReader::FromText(
            R"({"MaxEnergyValue": 30, "EnergyRestoreTime": 5, "AddEnergyFromAdValue": 10})",
            "EnergyConfig.json");
        EXPECT_TRUE(EnergyConfig::Load(reader, _config)) << reader.Error();
    }

    // A first start on a store holding `energy` and, unless nothing, the last-add time text.
    EnergyController& Begin(std::optional<int> energy, std::optional<std::string> lastAdd) {
        save::SaveSystem& system = Start();
        EXPECT_TRUE(system.IsLoaded());
        if (energy) system.SetValue(save::NameField::CurrentEnergy, *energy);
        if (lastAdd) system.SetValue(save::NameField::LastEnergyAddTime, *lastAdd);
        return Launch();
    }
    // The last-add time text `offset` away from the clock's now.
    std::string TimeText(seconds offset) const {
        return save::LocalDateTime::FromTimePoint(_clock.Moment + offset).ToIso8601();
    }

    // The game closed (the table written to the device) and started again.
    EnergyController& Restart() {
        _energy.reset();
        CountSeconds(1);
        Start();
        return Launch();
    }

    EnergyController& Launch() {
        _events = {};
        _energy = std::make_unique<EnergyController>(*_system, _timer, _config, _clock);
        _energy->OnEnergyValueChanged.AddCallback([this](int v) { _events.Values.push_back(v); });
        _energy->OnRemainingTimerChanged.AddCallback(
            [this](seconds s) { _events.Remaining.push_back(s); });
        _energy->OnEnergyFull.AddCallback([this] { ++_events.Full; });
        _energy->Initialize();
        return *_energy;
    }

    std::optional<std::string> StoredTime() const {
        return _system->GetValue<std::string>(save::NameField::LastEnergyAddTime);
    }
    std::optional<int> StoredEnergy() const {
        return _system->GetValue<int>(save::NameField::CurrentEnergy);
    }

    ManualClock _clock;
    EnergyConfig _config;
    CurrencyValidator* _validator = nullptr;
    std::unique_ptr<EnergyController> _energy;
    EnergyEvents _events;
};

}  // namespace economy::testing
