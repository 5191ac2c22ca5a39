/*
 * Turns each game event into calls on three analytics sinks and lets the social kit pause the
 * game. A report first makes sure sinks exist, rebuilds the shared _message map, logs to the
 * cloud, reports and flushes, then passes the event to game analytics. Initialize enables cloud
 * collection and starts or activates the social kit, whose callbacks later change the time scale.
 * Sinks are borrowed pointers, except for the embedded fallback, which the facade owns.
 */
#include "outlets/analytics/Analytics.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/WholeNumber.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "outlets/analytics/EmbeddedAnalytics.h"

namespace services {
namespace {

// Matching is exact; another word, or other capitals, is reported as Undefined and not rejected.
ProgressionStatus StatusOf(const std::string& state) {
    if (state == "Start") return ProgressionStatus::Start;
    if (state == "Complete") return ProgressionStatus::Complete;
    if (state == "Defeat") return ProgressionStatus::Fail;
    return ProgressionStatus::Undefined;
}

// The quantity as the store gives it: whole quantities without a fraction.
std::string QuantityText(double quantity) {
    // The limit of 1e15 keeps the cast well inside long long and in the range where a double holds
    // whole numbers exactly. 500.0 becomes "500".
    if (std::isfinite(quantity) && quantity == std::trunc(quantity) && std::fabs(quantity) < 1e15)
        return std::to_string(static_cast<long long>(quantity));
    // Fractions get their shortest exact form, 2.5 as "2.5"; infinity and NaN come out as "null".
    return nlohmann::json(quantity).dump();
}

}  // namespace

Analytics::Analytics(olm::quillon::EngineObjectContainer& container) : _container(container) {}

// Defined here because the header only forward-declares EmbeddedAnalytics, and its unique_ptr
// needs the full type to delete it.
Analytics::~Analytics() = default;

void Analytics::SetSinks(ICloudAnalyticsSink& cloud, IEventReportSink& eventReport,
                         IGameAnalyticsSink& gameAnalytics, ISocialKit& socialKit) {
    _cloud = &cloud;
    _eventReport = &eventReport;
    _gameAnalytics = &gameAnalytics;
    _socialKit = &socialKit;
}

// The embedded files are made only when nothing else was set, and only at first use.
void Analytics::EnsureSinks() {
    // Testing one pointer is enough, as SetSinks sets all four together.
    if (_cloud) return;
    auto folder = EmbeddedAnalytics::DefaultFolder();
    if (!folder) engine::Log::Warning("analytics: no state folder; events go to ./analytics");
    _embedded = std::make_unique<EmbeddedAnalytics>(folder.value_or("analytics"));
    // One embedded object plays all four roles.
    SetSinks(*_embedded, *_embedded, *_embedded, *_embedded);
}

void Analytics::Initialize() {
    EnsureSinks();
    (void)_container;
    // The purchase and tutorial managers take the facade here once they exist.
    _cloud->CheckDependencies([this](bool) {
        // Runs for either answer of the check, so _isCloudReady means that the check has finished.
        // The callback holds `this`, so the facade must still exist when it runs.
        _cloud->SetCollectionEnabled(true);
        _isCloudReady = true;
    });
    _gameAnalytics->Initialize();
    // A kit that is already running is just activated, and no callbacks are handed to it here.
    if (_socialKit->IsInitialized()) {
        _isCorrectInit = true;
        _socialKit->ActivateApp();
        return;
    }
    _socialKit->Initialize([this] { SocialKitInitialized(); },
                           [this](bool shown) { SocialKitGameShown(shown); });
}

void Analytics::SocialKitInitialized() {
    // The kit calls back when its start has ended, even without success, so the state is asked
    // again before activation.
    if (!_socialKit->IsInitialized()) {
        engine::Log::Error("analytics: the social kit failed to initialise");
        return;
    }
    _isCorrectInit = true;
    _socialKit->ActivateApp();
}

void Analytics::SocialKitGameShown(bool gameShown) {
    // Ignored until the kit has started correctly and while no Time is set.
    if (!_isCorrectInit || !_time) return;
    // A covering screen freezes scaled time at 0; giving the game back sets the scale to 1,
    // whatever it was before.
    _time->SetTimeScale(gameShown ? 1.0f : 0.0f);
}

void Analytics::SendPair(const std::string& event, const std::string& name,
                         const std::string& value) {
    EnsureSinks();
    // The map is reused between reports, so without the clear, attributes of the previous event
    // would be sent again.
    _message.clear();
    _message[name] = value;
    _cloud->LogEvent(event, {{name, value}});
    _eventReport->ReportEvent(event, _message);
    _eventReport->Flush();
    _gameAnalytics->DesignEvent(event, std::nullopt, _message);
}

void Analytics::SendEvent_Level(int level) {
    EnsureSinks();
    _message.clear();
    _message["Level"] = std::to_string(level);
    // The level travels in three forms: 7 is a whole number for the cloud, the text "7" in the
    // attributes and 7.0 as the design value. The cloud gets its own event name.
    _cloud->LogEvent(CloudLevelUpEvent, {{CloudLevelParameter, std::int64_t{level}}});
    _eventReport->ReportEvent("Levels", _message);
    _eventReport->Flush();
    _gameAnalytics->DesignEvent("Levels", static_cast<double>(level), {});
}

void Analytics::SendEvent_ADS(const std::string& typeAds, const std::string& unitID) {
    EnsureSinks();
    _message.clear();
    _message["Type AD"] = typeAds;
    _cloud->LogEvent("ADs", {{"type_donus", typeAds}});
    _eventReport->ReportEvent("ADs", _message);
    _eventReport->Flush();
    // The unit id goes to this sink alone, as the placement.
    _gameAnalytics->AdEvent("show", "rewarded video", AdNetworkName, unitID);
}

void Analytics::SendEvent_Chapter(const std::string& chapter, const std::string& stateComplete) {
    EnsureSinks();
    // The chapter is part of the attribute name: chapter "3" with "Defeat" gives "Chapter: 3" =
    // "Defeat", and Fail as the progression status.
    const std::string progression = "Chapter: " + chapter;
    _message.clear();
    _message[progression] = stateComplete;
    _cloud->LogEvent("Chapter", {{progression, stateComplete}});
    _eventReport->ReportEvent("Chapter", _message);
    _eventReport->Flush();
    _gameAnalytics->ProgressionEvent(StatusOf(stateComplete), progression);
}

void Analytics::DungeonEndless(const std::string& nameDungeon, const std::string& wave) {
    SendPair("Dungeon", "Dungeon: " + nameDungeon, wave);
}

void Analytics::DailyReward(bool isOpened) {
    const std::string v = isOpened ? "Open" : "Take";
    // The same word serves as name and value, giving "Open" = "Open".
    SendPair("DailyReward", v, v);
}

void Analytics::Patrol(bool isOpened, const std::string& condition) {
    // The condition is used only for a taken reward; on opening it is ignored.
    const std::string w = isOpened ? std::string("Open") : "Taken for " + condition;
    SendPair("Patrol", w, w);
}

void Analytics::FirstSessionsPerDay() {
    EnsureSinks();
    _message.clear();
    _cloud->LogEvent("First entry", {});
    _eventReport->ReportEvent("First entry", _message);
    _eventReport->Flush();
    _gameAnalytics->DesignEvent("First entry", std::nullopt, {});
}

void Analytics::EntryGame() {
    EnsureSinks();
    _message.clear();
    _cloud->LogEvent("Entry", {});
    _eventReport->ReportEvent("Entry", _message);
    _eventReport->Flush();
    _gameAnalytics->DesignEvent("Entry", std::nullopt, {});
}

void Analytics::UpgradeOutfit(bool enchant) {
    const std::string u = enchant ? "Enchant" : "Upgrade rare";
    // Not sent through SendPair, because the cloud parameter has the fixed name "Upgrades" while
    // the attribute map is keyed by the value itself.
    EnsureSinks();
    _message.clear();
    _message[u] = u;
    _cloud->LogEvent("Upgrade outfit", {{"Upgrades", u}});
    _eventReport->ReportEvent("Upgrade outfit", _message);
    _eventReport->Flush();
    _gameAnalytics->DesignEvent("Upgrade outfit", std::nullopt, _message);
}

void Analytics::UpgradeTalents(const std::string& talent) {
    EnsureSinks();
    _message.clear();
    _message[talent] = talent;
    _cloud->LogEvent("Upgrade talents", {{"Talents", talent}});
    _eventReport->ReportEvent("Upgrade talents", _message);
    _eventReport->Flush();
    _gameAnalytics->DesignEvent("Upgrade talents", std::nullopt, _message);
}

void Analytics::Skills(const std::string& skillName) {
    EnsureSinks();
    _message.clear();
    _message[skillName] = skillName;
    _cloud->LogEvent("Upgrade skills", {{"Skills", skillName}});
    _eventReport->ReportEvent("Upgrade skills", _message);
    _eventReport->Flush();
    _gameAnalytics->DesignEvent("Upgrade skills", std::nullopt, _message);
}

void Analytics::Analytics_StepTutorial(int step) {
    EnsureSinks();
    _message.clear();
    _message["step"] = std::to_string(step);
    // The step stays a number for the cloud and the design value, and is text only in the
    // attribute map.
    _cloud->LogEvent("Tutorial", {{"step", std::int64_t{step}}});
    _eventReport->ReportEvent("Tutorial", _message);
    _eventReport->Flush();
    _gameAnalytics->DesignEvent("Tutorial", static_cast<double>(step), {});
}

void Analytics::SendEvent_BuyProduct(const PurchaseReward& reward, const std::string& code,
                                     double price, const std::string& transactionID) {
    (void)transactionID;
    EnsureSinks();
    // An "adfree" reward becomes "ad_free"; a reward of 500 becomes "Gold500".
    const std::string c = reward.rewardSubType == "adfree"
                              ? std::string("ad_free")
                              : "Gold" + QuantityText(reward.rewardQuantity);
    // Stays empty for purchases: the condition goes out as a single text through the other
    // ReportEvent overload, so LastMessage() returns no attributes afterwards.
    _message.clear();
    _cloud->LogEvent("Store", {{"condition", c}});
    _eventReport->ReportEvent("Store", c);
    _eventReport->Flush();
    // The whole part of the price, in hundredths.
    const double cents = std::trunc(price) * 100.0;
    // A price of 4.99 is truncated to 4 and sent as 400.
    _gameAnalytics->BusinessEvent(code, core::ToWholeNumber(cents), "Emeralds", c, "Store");
}

}  // namespace services
