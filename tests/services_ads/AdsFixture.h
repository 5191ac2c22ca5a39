/*
 * Assembles the ads service with a bank, an energy meter and an offline video service, so a test
 * can show an ad and then check what it paid and what was reported. Boot writes the starting
 * values into the save system and builds the services on top of them; it must run before Emeralds
 * or Energy, which read through pointers it fills. RealSeconds moves the engine forward, and the
 * sinks collect the reports.
 */
#pragma once
// The ads and purchase services on a started save system: a real bank and energy meter, the
// offline video service and store on an engine whose real-time clock the test advances, and
// analytics sinks that record the ad and sale reports.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "container/EngineObjectContainer.h"
#include "core/ConfigReader.h"
#include "economy/bank/BankController.h"
#include "economy/bank/CurrencyValidator.h"
#include "economy/bank/IWaveProvider.h"
#include "economy/energy/EnergyConfig.h"
#include "economy/energy/EnergyController.h"
#include "economy/energy/IClock.h"
#include "engine/ads/OfflineRewardedVideoService.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/analytics/AnalyticsSinks.h"
#include "save/LocalDateTime.h"
#include "save/SaveFixture.h"
#include "services/ads/ADS_Manager.h"
#include "services/ads/AdsConfig.h"

namespace services::testing {

// One object stands in for all four analytics outlets. An ad report reaches it in two parts:
// ReportEvent brings the type, which is kept until AdEvent brings the placement and stores both as
// one entry.
class RecordingSinks final : public ICloudAnalyticsSink,
                             public IEventReportSink,
                             public IGameAnalyticsSink,
                             public ISocialKit {
  public:
    struct AdReport {
        std::string type;
        std::string placement;
    };
    struct SaleReport {
        std::string currency;
        int amount;
        std::string itemId;
    };

    std::vector<AdReport> Ads;
    std::vector<SaleReport> Sales;

    void CheckDependencies(std::function<void(bool)> ready) override { ready(true); }
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string&, const std::vector<AnalyticsParameter>&) override {}
    void ReportEvent(const std::string& name, const AnalyticsAttributes& attributes) override {
        // at() throws if an "ADs" event comes without its "Type AD" attribute, so a malformed
        // report does not pass unnoticed.
        if (name == "ADs") _lastAdType = attributes.at("Type AD");
    }
    void ReportEvent(const std::string&, const std::string&) override {}
    void Flush() override {}
    void Initialize() override {}
    void DesignEvent(const std::string&, std::optional<double>,
                     const AnalyticsAttributes&) override {}
    void ProgressionEvent(ProgressionStatus, const std::string&) override {}
    void AdEvent(const std::string&, const std::string&, const std::string&,
                 const std::string& placement) override {
        // The pairing relies on ReportEvent coming first. An AdEvent on its own would be stored
        // with the type of the ad before it, or with an empty type if there was none.
        Ads.push_back({_lastAdType, placement});
    }
    void BusinessEvent(const std::string& currency, std::int32_t amount, const std::string&,
                       const std::string& itemId, const std::string&) override {
        Sales.push_back({currency, amount, itemId});
    }
    bool IsInitialized() const override { return true; }
    void Initialize(std::function<void()> initialized, std::function<void(bool)>) override {
        // Reports success at once; the second callback is never called.
        if (initialized) initialized();
    }
    void ActivateApp() override {}

  private:
    std::string _lastAdType;
};

// Time stands still at midnight UTC on 1 May 2024, however many frames the engine runs.
class FixedClock final : public economy::IClock {
  public:
    std::chrono::system_clock::time_point Now() const override {
        return std::chrono::sys_days(std::chrono::year(2024) / 5 / 1);
    }
};

class FirstWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

class AdsFixture : public save::testing::SaveFixture {
  protected:
    static constexpr int StartEnergy = 5;
    // Must equal AddEnergyFromAdValue in the JSON below. From a start of 5, one video leads to 15
    // and two to 25, both under the maximum of 30.
    static constexpr int EnergyPerVideo = 10;

    AdsFixture() {
        _scene.CreateGameObject("Validator").AddComponent<economy::CurrencyValidator>();
        content::ConfigReader reader = content::ConfigReader::FromText(
            R"({"MaxEnergyValue": 30, "EnergyRestoreTime": 5, "AddEnergyFromAdValue": 10})",
            "EnergyConfig.json");
        EXPECT_TRUE(economy::EnergyConfig::Load(reader, _energyConfig)) << reader.Error();
        _adsConfig.UseTestId = true;
        _adsConfig.AdUnitIdTest = "unit-test";
        _adsConfig.AdUnitId = "unit-live";
        _analytics.SetSinks(_sinks, _sinks, _sinks, _sinks);
    }

    // A start with the ad-free flag as given; the bank, the energy and the ads initialised.
    ADS_Manager& Boot(bool adFree = false, double emeralds = 0.0) {
        // The old manager goes first, since it was built on the bank and energy meter that are
        // replaced below. The sinks and _shopAdShowed are not cleared, so their contents add up
        // over repeated boots.
        _ads.reset();
        save::SaveSystem& system = Start();
        // The values are written before the controllers are created and initialised, so that they
        // start from them.
        system.SetValue(save::NameField::AdFree, adFree);
        system.SetValue(save::NameField::Emeralds, emeralds);
        system.SetValue(save::NameField::CurrentEnergy, StartEnergy);
        // The stamp comes from the same fixed clock the energy meter gets, so no restore time has
        // built up at the start.
        system.SetValue(save::NameField::LastEnergyAddTime,
                        save::LocalDateTime::FromTimePoint(_clock.Now()).ToIso8601());
        _bank = std::make_unique<economy::BankController>(system, _wave);
        _bank->Initialize();
        _energy =
            std::make_unique<economy::EnergyController>(system, _timer, _energyConfig, _clock);
        _energy->Initialize();
        _ads = std::make_unique<ADS_Manager>(system, _analytics, _adsConfig, *_bank, *_energy,
                                             _engine, _video);
        // Added before Initialize, so a call made during initialisation would be counted too.
        _ads->OnShopAdShowed.AddCallback([this] { ++_shopAdShowed; });
        _ads->Initialize();
        return *_ads;
    }

    // Frames of 0.1 real seconds; the game's time scale stays as the test set it.
    void RealSeconds(float seconds) {
        // The slack of 0.001 keeps rounding in the float sum from adding an extra frame. 1.0
        // second runs ten frames, and 0.25 is rounded up to three.
        for (float passed = 0.0f; passed < seconds - 0.001f; passed += 0.1f) _engine.RunFrame(0.1f);
    }

    double Emeralds() const { return _bank->GetEmeraldsValue(); }
    int Energy() const { return _energy->GetCurrentEnergy(); }

    engine::Engine _engine;
    // Built from the engine's tweens, so _engine has to be declared before it; _analytics depends
    // on _engineObjects in the same way.
    engine::OfflineRewardedVideoService _video{_engine.GetTweens()};
    FirstWave _wave;
    FixedClock _clock;
    economy::EnergyConfig _energyConfig;
    AdsConfig _adsConfig;
    RecordingSinks _sinks;
    olm::quillon::EngineObjectContainer _engineObjects{nullptr};
    Analytics _analytics{_engineObjects};
    std::unique_ptr<economy::BankController> _bank;
    std::unique_ptr<economy::EnergyController> _energy;
    // Declared after the bank and the energy meter, so it is destroyed before the objects it was
    // built on.
    std::unique_ptr<ADS_Manager> _ads;
    int _shopAdShowed = 0;
};

}  // namespace services::testing
