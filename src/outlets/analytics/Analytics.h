#pragma once
// The one facade through which the game reports player behaviour: one method per event, each
// fanned out with the same event name to the cloud, event-report and game-analytics sinks.
#include <memory>
#include <string>

#include "container/Inject.h"
#include "outlets/analytics/AnalyticsSinks.h"
#include "outlets/analytics/PurchaseReward.h"

namespace engine {
class Time;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace services {

class EmbeddedAnalytics;

class Analytics {
  public:
    // The cloud service's own level-up event and its level parameter.
    static constexpr const char* CloudLevelUpEvent = "level_up";
    static constexpr const char* CloudLevelParameter = "level";
    static constexpr const char* AdNetworkName = "embedded";

    QUILLON_INJECT(Analytics, olm::quillon::EngineObjectContainer& container);
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Replaces the embedded default sinks (not owned; all four must outlive the facade).
    void SetSinks(ICloudAnalyticsSink& cloud, IEventReportSink& eventReport,
                  IGameAnalyticsSink& gameAnalytics, ISocialKit& socialKit);
    // Where the social kit's covering screens set the time scale; null: nowhere.
    void SetTime(engine::Time* time) { _time = time; }

    void Initialize();

    void SendEvent_Level(int level);
    void SendEvent_ADS(const std::string& typeAds, const std::string& unitID);
    void SendEvent_Chapter(const std::string& chapter, const std::string& stateComplete);
    void DungeonEndless(const std::string& nameDungeon, const std::string& wave);
    void DailyReward(bool isOpened);
    void Patrol(bool isOpened, const std::string& condition);
    void FirstSessionsPerDay();
    void EntryGame();
    void UpgradeOutfit(bool enchant);
    void UpgradeTalents(const std::string& talent);
    void Skills(const std::string& skillName);
    void Analytics_StepTutorial(int step);
    // `transactionID` is not reported.
    void SendEvent_BuyProduct(const PurchaseReward& reward, const std::string& code, double price,
                              const std::string& transactionID);

    bool IsCloudReady() const { return _isCloudReady; }
    bool IsCorrectInit() const { return _isCorrectInit; }
    // The attribute map of the last report.
    const AnalyticsAttributes& LastMessage() const { return _message; }

  private:
    // The common shape: cloud event with one text parameter, event report with the same pair,
    // game-analytics design event with the map.
    void SendPair(const std::string& event, const std::string& name, const std::string& value);
    void SocialKitInitialized();
    void SocialKitGameShown(bool gameShown);
    void EnsureSinks();

    olm::quillon::EngineObjectContainer& _container;
    std::unique_ptr<EmbeddedAnalytics> _embedded;
    ICloudAnalyticsSink* _cloud = nullptr;
    IEventReportSink* _eventReport = nullptr;
    IGameAnalyticsSink* _gameAnalytics = nullptr;
    ISocialKit* _socialKit = nullptr;
    engine::Time* _time = nullptr;
    AnalyticsAttributes _message;
    bool _isCloudReady = false;
    bool _isCorrectInit = false;
};

}  // namespace services
